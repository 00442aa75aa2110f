// The MDF-e writer on a full road manifest 3.00 (10 unloading places, 50 NF-e keys): writing,
// signing and validating against the published schemas 1,000 manifests, against signing the same
// texts alone. Target: the whole path at most 2 times the signing alone (counter "vezes_assinatura"
// of the first benchmark, measured against the second in the same run).
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/mdfe/DODaMDFeXmlWriter.h"
#include "platform/net/DFeSSL.h"
#include "support/TestPki.h"
#include "support/test_paths.h"

#include <QDir>

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;
using namespace doda::mdfe;

constexpr int kMDFeBenchManifestos = 1000;

struct MDFeBenchPki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("TRANSPORTES BENCH LTDA"),
                                     QStringLiteral("1234"));
};

MDFeBenchPki& MDFeBenchCertificado()
{
    static MDFeBenchPki pki;
    return pki;
}

void MDFeBenchPreencher(TMDFe& m, int numero)
{
    const QDateTime quando(QDate(2026, 3, 10), QTime(14, 30));
    m.infMDFe->versao = 3.00;
    TIde& ide = *m.ide;
    ide.cUF = 35;
    ide.tpAmb = TDODaTipoAmbiente::taHomologacao;
    ide.tpEmit = TTpEmitenteMDFe::teTranspCargaPropria;
    ide.mod = QStringLiteral("58");
    ide.serie = 1;
    ide.nMDF = numero;
    ide.cMDF = 10000000 + numero;
    ide.dhEmi = quando;
    ide.verProc = QStringLiteral("Ordavo 1.0");
    ide.UFIni = QStringLiteral("SP");
    ide.UFFim = QStringLiteral("RJ");
    auto* carrega = ide.infMunCarrega->New();
    carrega->cMunCarrega = 3550308;
    carrega->xMunCarrega = QStringLiteral("SAO PAULO");
    Temit& emit = *m.emit;
    emit.CNPJCPF = QStringLiteral("11222333000181");
    emit.IE = QStringLiteral("110042490114");
    emit.xNome = QStringLiteral("TRANSPORTES BENCH LTDA");
    TenderEmit& e = *emit.enderEmit;
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.CEP = 1310100;
    e.UF = QStringLiteral("SP");
    TveicTracao& v = *m.rodo->veicTracao;
    v.placa = QStringLiteral("ABC1D23");
    v.tara = 8000;
    v.tpRod = TTipoRodado::trCavaloMecanico;
    v.tpCar = TTipoCarroceria::tcFechada;
    v.UF = QStringLiteral("SP");
    auto* condutor = v.condutor->New();
    condutor->xNome = QStringLiteral("JOAO DA SILVA");
    condutor->CPF = QStringLiteral("11144477735");
    for (int l = 0; l < 10; ++l) {
        auto* mun = m.infDoc->infMunDescarga->New();
        mun->cMunDescarga = 3304557;
        mun->xMunDescarga = QStringLiteral("RIO DE JANEIRO");
        for (int k = 0; k < 5; ++k)
            mun->infNFe->New()->chNFe =
                MontarChaveAcesso(35, quando, QStringLiteral("11444777000161"), 55, 1, l * 5 + k + 1, 1, 12345678);
    }
    m.tot->qNFe = 50;
    m.tot->vCarga = platform::Currency(25000);
    m.tot->cUnid = TUnidMed::uKG;
    m.tot->qCarga = 1200;
}

platform::TDFeSSL& MDFeBenchSSL()
{
    static platform::TDFeSSL ssl;
    static const bool pronto = [] {
        ssl.SetDadosPFX(MDFeBenchCertificado().a1.pfx);
        ssl.SetSenha(QStringLiteral("1234"));
        return true;
    }();
    (void)pronto;
    return ssl;
}

std::vector<QString> MDFeBenchTextos()
{
    std::vector<QString> textos;
    for (int i = 1; i <= kMDFeBenchManifestos; ++i) {
        TMDFe m;
        MDFeBenchPreencher(m, i);
        TMDFeXmlWriter w(m);
        w.MontarDocumento();
        textos.push_back(w.Documento().GetTextoXml());
    }
    return textos;
}

double gMDFeBenchAssinaturaSegundos = 0;

// The published schemas beside the checkout (or beside the main checkout for a worktree).
QString MDFeBenchSchema()
{
    const QString raiz = testsupport::SourceDir();
    for (const QString& pasta : {QString(raiz + QStringLiteral("/../shared/schemas/mdfe/PL_MDFe_300a")),
                                 QString(raiz + QStringLiteral("/../../shared/schemas/mdfe/PL_MDFe_300a"))})
        if (QDir(pasta).exists()) return QDir(pasta).absolutePath() + QStringLiteral("/mdfe_v3.00.xsd");
    return QString();
}

void BM_MDFeAssinarSomente(benchmark::State& state)
{
    const std::vector<QString> textos = MDFeBenchTextos();
    platform::TDFeSSL& ssl = MDFeBenchSSL();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (const QString& xml : textos)
            benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("MDFe"), QStringLiteral("infMDFe")));
        gMDFeBenchAssinaturaSegundos = t.nsecsElapsed() / 1e9;
    }
}
BENCHMARK(BM_MDFeAssinarSomente)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MDFeEscreverAssinarValidar(benchmark::State& state)
{
    const QString schema = MDFeBenchSchema();
    platform::TDFeSSL& ssl = MDFeBenchSSL();
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= kMDFeBenchManifestos; ++i) {
            TMDFe m;
            MDFeBenchPreencher(m, i);
            TMDFeXmlWriter w(m);
            w.MontarDocumento();
            const QString assinado = ssl.Assinar(w.Documento().GetTextoXml(), QStringLiteral("MDFe"), QStringLiteral("infMDFe"));
            QString erro;
            if (!TCacheSchemas::Validar(assinado, schema, erro)) state.SkipWithError(erro.toStdString().c_str());
        }
        segundos = t.nsecsElapsed() / 1e9;
    }
    if (gMDFeBenchAssinaturaSegundos > 0) state.counters["vezes_assinatura"] = segundos / gMDFeBenchAssinaturaSegundos;
}
BENCHMARK(BM_MDFeEscreverAssinarValidar)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
