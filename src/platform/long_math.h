// Elementary functions of long double computed by the program itself, to the
// full precision of whatever long double the host has. The web edition's long
// double is IEEE binary128, whose C library computes these in double precision
// and double range only; there the C library's names (expl, logl, ...) are
// these functions (long_math_wasm.cpp). The desktop uses its C library and runs
// these only in tests.
#pragma once

namespace lmath {

long double Exp(long double x);
long double Expm1(long double x);  // exp(x) - 1 without cancellation
long double Log(long double x);
long double Log1p(long double x);  // log(1 + x) without cancellation
long double Sin(long double x);    // every finite argument, reduced exactly
long double Cos(long double x);
long double Atan(long double x);
long double Pow(long double x, long double y);  // the special cases of C's powl

}  // namespace lmath
