// NF-e event batches: building and signing a 20-event batch against the signing alone of the same
// 20 events. Target: building and signing under 1.5 times the signing alone.
#include "doda/dfe/nfe/DODaNFeEnvEvento.h"
#include "platform/net/DFeSSL.h"
#include "support/TestPki.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

const QString kSenha = QStringLiteral("bench");

platform::TDFeSSL& Assinador()
{
    static platform::TDFeSSL* ssl = [] {
        static const testpki::Ca ca = testpki::MakeCa();
        static const testpki::A1 a1 =
            testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA BENCH LTDA"), kSenha);
        auto* s = new platform::TDFeSSL;
        s->SetDadosPFX(a1.pfx);
        s->SetSenha(kSenha);
        s->CarregarCertificado();
        return s;
    }();
    return *ssl;
}

void Preencher(doda::TEventoNFe& ev)
{
    using namespace doda;
    ev.Evento->Clear();
    ev.idLote = 1;
    ev.Versao = QStringLiteral("1.00");
    for (int i = 1; i <= 20; ++i) {
        TInfEvento& inf = *ev.Evento->New()->InfEvento;
        inf.tpEvento = TDODaTipoEvento::teCCe;
        inf.chNFe = QStringLiteral("35240311222333000181550010000001231123456702");
        inf.nSeqEvento = i;
        inf.CNPJ = QStringLiteral("11222333000181");
        inf.dhEvento = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
        inf.detEvento->xCorrecao = QStringLiteral("Corrigido o endereco de entrega numero %1").arg(i);
        inf.detEvento->SetxCondUso(QString());
    }
}

QString Assinar(const doda::TEventoNFe& ev, QString xml)
{
    for (const doda::TInfEventoCollectionItem* item : *ev.Evento)
        xml = Assinador().Assinar(xml, QStringLiteral("evento"), QStringLiteral("infEvento"), QString(), QString(),
                                  QString(), QStringLiteral("Id"), item->InfEvento->Id);
    return xml;
}

void BM_NFeEventBatchBuildAndSign(benchmark::State& state)
{
    doda::TEventoNFe ev;
    for (auto _ : state) {
        Preencher(ev);
        ev.MontarDocumento();
        benchmark::DoNotOptimize(Assinar(ev, ev.Xml));
    }
}
BENCHMARK(BM_NFeEventBatchBuildAndSign)->Iterations(500)->Unit(benchmark::kMillisecond);

void BM_NFeEventBatchSignOnly(benchmark::State& state)
{
    doda::TEventoNFe ev;
    Preencher(ev);
    ev.MontarDocumento();
    for (auto _ : state) benchmark::DoNotOptimize(Assinar(ev, ev.Xml));
}
BENCHMARK(BM_NFeEventBatchSignOnly)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
