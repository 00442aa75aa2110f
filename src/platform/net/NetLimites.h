#pragma once
// The bounds every network exchange gets when its caller sets none: the one client (NetClient.h)
// ends each exchange within a total time and keeps at most so many bytes of the answer (also when
// the answer goes to TNetRequest::AoReceber), and a request to an https address is never redirected
// to plain http. A caller may give larger bounds (TimeOutTotal, MaxResposta), never none. The fiscal
// web services' time-out is kept between a floor and a ceiling, 0 meaning the floor.
#include <QtGlobal>

namespace platform {

constexpr int cNetTempoTotalPadrao = 120000;                  // milliseconds
constexpr qint64 cNetRespostaMaxPadrao = 64LL * 1024 * 1024;  // bytes

constexpr int cSSLTimeOutMinimo = 5000;    // milliseconds
constexpr int cSSLTimeOutMaximo = 300000;
// The time-out a fiscal exchange really gets for the configured one.
int DFeTimeOutEfetivo(int timeOut);

} // namespace platform
