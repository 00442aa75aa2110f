#pragma once
// What the event, voiding and query document tests share: sample keys, the published schema
// folder of the installation tree (install/Schemas), and the two outside oracles (xmllint for schemas, xmlsec1 for
// signatures).
#include "support/TestPki.h"
#include "support/shared_schemas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace nfeeventos {

// Access keys with right check digits: model 55 series 1, model 65, model 55 series 920.
inline const QString kChave = QStringLiteral("35240311222333000181550010000001231123456702");
inline const QString kChave65 = QStringLiteral("35240311222333000181650010000001231123456705");
inline const QString kChaveSerie920 = QStringLiteral("35240311222333000181559200000001231123456708");
inline const QString kNFeNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
inline const QString kCnpj = QStringLiteral("11222333000181");
inline const QString kSenha = QStringLiteral("t3ste");

// The NF-e 4.00 package with the event schemas (PL_010) the installation ships.
inline QString PastaSchemas() { return testsupport::SharedSchemasFolder(QStringLiteral("nfe/PL_010_V1.30")); }

inline bool TemPrograma(const char* nome) { return !QStandardPaths::findExecutable(QString::fromLatin1(nome)).isEmpty(); }

inline QString Gravar(const QTemporaryDir& dir, const QString& nome, const QString& texto)
{
    return testpki::WriteFile(dir.filePath(nome), texto.toUtf8());
}

// xmllint's verdict on the text against the schema file of the package; its messages in `saida`.
inline bool ValidoNoSchema(const QString& xml, const QString& schema, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = Gravar(dir, QStringLiteral("doc.xml"), xml);
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"), PastaSchemas() + u'/' + schema, arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// xmlsec1's verdict on the signature of the element with the Id attribute (trusting the CA).
inline bool AssinaturaValida(const QString& caPem, const QString& elemento, const QString& xml, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = Gravar(dir, QStringLiteral("assinado.xml"), xml);
    QProcess p;
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), caPem,
                                        QStringLiteral("--id-attr:Id"), kNFeNs + u':' + elemento, arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Every occurrence of the element (outer text, as written: no namespace added).
inline QStringList Elementos(const QString& xml, const QString& nome)
{
    QStringList r;
    const QRegularExpression re(u'<' + nome + QStringLiteral("[ >].*?</") + nome + u'>');
    for (auto it = re.globalMatch(xml); it.hasNext();) r << it.next().captured(0);
    return r;
}

// The content of the first element of that name, or a null text.
inline QString Conteudo(const QString& xml, const QString& nome)
{
    const QRegularExpression re(u'<' + nome + QStringLiteral("(?: [^>]*)?>(.*?)</") + nome + u'>');
    const auto m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A test CA and an A1 certificate for the signing tests, made once per test program.
struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, kCnpj, QStringLiteral("EMPRESA TESTE LTDA"), kSenha);
};
inline const Pki& pki()
{
    static const Pki p;
    return p;
}

} // namespace nfeeventos
