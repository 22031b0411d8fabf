// The working precision of the long products and chains behind the tables:
// over thousands of steps the rounding errors of extended reals add up to a
// unit or two of the 16th decimal that a table of values lists, where the 113
// bits of quadruple precision keep every decimal. Where the compiler offers no
// quadruple type, extended reals serve.
#pragma once

#if defined(__SIZEOF_FLOAT128__)
using WideReal = __float128;
#else
using WideReal = long double;
#endif
