#pragma once
// What the CT-e component tests share: a component set up as an installation sets it (state,
// environment, folders, the published schemas, the test certificate) with a service table that
// names the given base address, and small answer fixtures.
#include "CTeTesteComum.h"

#include "doda/dfe/cte/DODaCTeComponente.h"
#include "doda/dfe/cte/DODaCTeConhecimentos.h"
#include "doda/dfe/cte/DODaCTeEnvEvento.h"
#include "doda/dfe/cte/DODaCTeWebServices.h"
#include "support/message_of.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

// Expects the expression to raise E with a message that holds the text.
#define CTE_ESPERA_ERRO(E, expr, texto)                                               \
    do {                                                                              \
        const QString m_ = MessageOf<E>([&] { (void)(expr); });                      \
        EXPECT_TRUE(m_.contains(QString::fromUtf8(texto))) << m_.toStdString();       \
    } while (0)

namespace cteteste {

inline QString U8(const char* t) { return QString::fromUtf8(t); }

inline QString GravarTexto(const QTemporaryDir& dir, const QString& nome, const QString& texto)
{
    const QString arquivo = dir.filePath(nome);
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
    return arquivo;
}

inline QString FixtureCTe(const QString& nome)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/cte/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

// The service table of the tests: every CT-e service of SP (and of the contingency and national
// places) at the base address, one path per service.
inline QString TabelaServicosCTe(const QString& base)
{
    const QString servicos = QStringLiteral("CTeStatusServico_4.00=%1/status\nCTeStatusServico_3.00=%1/status\n"
                                            "CTeRecepcaoSinc_4.00=%1/sinc\nCTeRecepcao_3.00=%1/lote\n"
                                            "CTeRetRecepcao_3.00=%1/recibo\nCTeConsultaProtocolo_4.00=%1/consulta\n"
                                            "CTeConsultaProtocolo_3.00=%1/consulta\nRecepcaoEvento_4.00=%1/evento\n"
                                            "RecepcaoEventoAN_4.00=%1/eventoan\nCTeInutilizacao_3.00=%1/inut\n"
                                            "CTeRecepcaoOS_4.00=%1/os\nCTeConsultaCadastro_4.00=%1/cad\nURL-QRCode=%1/qrcode\n")
                                 .arg(base);
    return QStringLiteral("[CTe_SP_P]\n") + servicos + QStringLiteral("[CTe_SP_H]\n") + servicos +
           QStringLiteral("[CTe_MT_H]\nUsar=CTe_SP_H\n[CTe_SVC-RS_H]\nUsar=CTe_SP_H\n[CTeOS_SP_H]\nUsar=CTe_SP_H\n"
                          "[CTe_AN_H]\nCTeDistribuicaoDFe_1.00=%1/dist\n")
               .arg(base);
}

// A component of São Paulo in homologation, saving under the folder, with the test certificate.
inline void ConfigurarCTe(TDODaCTe& c, const QTemporaryDir& dir, const QString& base)
{
    TConfiguracoesCTe& conf = c.Configuracoes();
    conf.WebServices().SetUF(QStringLiteral("SP"));
    conf.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
    conf.WebServices().SetTimeOut(3000);
    conf.Arquivos().SetPathSalvar(dir.filePath(QStringLiteral("Docs")));
    conf.Arquivos().SetPathSchemas(PastaSchemasCTe(true));
    conf.Arquivos().SetIniServicos(GravarTexto(dir, QStringLiteral("servicos.ini"), TabelaServicosCTe(base)));
    conf.Certificados().SetDadosPFX(PkiCTe::Instancia().a1.pfx);
    conf.Certificados().SetSenha(QStringLiteral("1234"));
}

// A road CT-e 4.00 of the component's environment, number n.
inline Conhecimento* NovoRodo(TDODaCTe& c, int n = 123)
{
    Conhecimento* doc = c.Conhecimentos->Add();
    PreencherRodo400(*doc->CTe);
    doc->CTe->ide->tpAmb = c.Configuracoes().WebServices().Ambiente;
    doc->CTe->ide->nCT = n;
    return doc;
}

} // namespace cteteste
