// Quadruple precision (113 bits), where the tables need more than extended
// reals give: the common scale of a chain's values (1/k taken once a draw)
// and the values the chains hand on, whose sums and differences near 1 keep
// every one of the 16 decimals a table lists. The steps themselves run in
// PairReal, which is much faster than quadruple arithmetic in software.
// Where the compiler offers no quadruple type, extended reals serve.
#pragma once

#if defined(__SIZEOF_FLOAT128__)
using WideReal = __float128;
#else
using WideReal = long double;
#endif
