// The web edition's C library computes the long double (binary128) functions
// below in double precision and double range only (expl(2500) overflows);
// these definitions take the place of its own, so std::exp and the rest on
// long double reach the program's full-precision ones (long_math.h).
#include <cmath>

#include "platform/long_math.h"

extern "C" {

long double expl(long double x) {
  return lmath::Exp(x);
}
long double expm1l(long double x) {
  return lmath::Expm1(x);
}
long double logl(long double x) {
  return lmath::Log(x);
}
long double log1pl(long double x) {
  return lmath::Log1p(x);
}
long double sinl(long double x) {
  return lmath::Sin(x);
}
long double cosl(long double x) {
  return lmath::Cos(x);
}
long double atanl(long double x) {
  return lmath::Atan(x);
}
long double powl(long double x, long double y) {
  return lmath::Pow(x, y);
}

}  // extern "C"
