#pragma once
// What the NF-e component tests share: the service table of the tests (its addresses replaced),
// a component set up as an installation would (homologation, São Paulo, the published schemas,
// the CSC, the throw-away A1 certificate) and the fixtures of answers and distributed documents.
#include "NFeEscritaComum.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "support/message_of.h"

#include <QFile>
#include <utility>
#include <vector>
#include <QTemporaryDir>
#include "support/test_paths.h"

// Expects the expression to raise E with a message that holds the text.
#define ESPERA_ERRO(E, expr, texto)                                                    \
    do {                                                                               \
        const QString m_ = MessageOf<E>([&] { (void)(expr); });                       \
        EXPECT_TRUE(m_.contains(QString::fromUtf8(texto))) << m_.toStdString();        \
    } while (0)

namespace nfecomp {

using namespace doda;

inline QString Fixture(const QString& nome)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfe/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

inline QString Schemas() { return nfeescrita::PastaSchemas(QStringLiteral("PL_010_V1.30")); }

// Writes the test service table into the folder with the placeholders replaced; returns its path.
inline QString TabelaServicos(const QString& pasta, const std::vector<std::pair<QString, QString>>& trocas)
{
    QString texto = Fixture(QStringLiteral("servicos-teste.ini"));
    for (const auto& [de, para] : trocas) texto.replace(de, para);
    const QString arquivo = pasta + QStringLiteral("/servicos.ini");
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
    return arquivo;
}

// The component as the program sets it up for an NFC-e till in São Paulo, homologation.
inline void Configurar(TDODaNFe& nfe, const QString& pasta, const QString& tabela)
{
    TConfiguracoesNFe& c = nfe.Configuracoes();
    c.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
    c.Geral().SetIdCSC(QStringLiteral("1"));
    c.Geral().SetCSC(QStringLiteral("CSCTESTE0123456789"));
    c.WebServices().SetUF(QStringLiteral("SP"));
    c.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
    c.Arquivos().SetPathSalvar(pasta + QStringLiteral("/Docs"));
    c.Arquivos().SetPathSchemas(Schemas());
    c.Arquivos().SetIniServicos(tabela);
    c.Certificados().SetDadosPFX(nfeescrita::Pki::Instancia().a1.pfx);
    c.Certificados().SetSenha(QStringLiteral("1234"));
}

} // namespace nfecomp
