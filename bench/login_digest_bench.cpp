// The digest of one log-in: the salted PBKDF2-HMAC-SHA512 of an access code, next to one bare
// SHA-512 of the same code in the same run. Aim: 50 to 250 ms a digest on one core (slow enough that
// guessing codes from a copied table costs years, fast enough that a counter does not wait).
#include "core/libcrypt.h"

#include <QCryptographicHash>
#include <benchmark/benchmark.h>

namespace {

const QString kCode = QStringLiteral("123456");
const QByteArray kSalt = QByteArrayLiteral("00112233445566778899AABBCCDDEEFF");

void BM_LoginDigest(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ordavo::AccessCodeDigest(kCode, kSalt));
}
BENCHMARK(BM_LoginDigest)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LoginDigestBareSha512(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(kCode.toUtf8(), QCryptographicHash::Sha512));
}
BENCHMARK(BM_LoginDigestBareSha512)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
