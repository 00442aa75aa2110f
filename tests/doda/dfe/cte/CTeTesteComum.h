#pragma once
// What the CT-e tests share: small complete documents of each kind that the published schemas
// accept, the writer and reader as the document list drives them, the signing with a throw-away A1
// certificate, the canonical form used to compare documents and the checks by the real tools.
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/cte/DODaCTeXmlReader.h"
#include "doda/dfe/cte/DODaCTeXmlWriter.h"
#include "platform/net/DFeSSL.h"
#include "support/TestPki.h"
#include "support/shared_schemas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace cteteste {

using namespace doda;
using namespace doda::cte;

inline QString PastaSchemasCTe(bool rtc)
{
    return testsupport::SharedSchemasFolder(rtc ? QStringLiteral("cte/PL_CTe_400_RTC") : QStringLiteral("cte/PL_CTe_400"));
}
inline QString SchemaCTe(const char* arquivo, bool rtc = false)
{
    const QString p = PastaSchemasCTe(rtc);
    return p.isEmpty() ? p : p + u'/' + QString::fromLatin1(arquivo);
}

// A valid 44-digit key of the given model issued by the CNPJ, number n.
inline QString ChaveTeste(int modelo, int numero, const QString& cnpj = QStringLiteral("11222333000181"))
{
    return MontarChaveAcesso(35, QDateTime(QDate(2026, 11, 5), QTime(8, 0)), cnpj, modelo, 1, numero, 1, 10000000 + numero);
}

inline void EnderecoSP(TEndereco& e)
{
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.UF = QStringLiteral("SP");
    e.CEP = 1001000;
}

// The frame every kind shares: identification, issuer of São Paulo in the regular regime,
// production, layout 4.00.
inline void PreencherBase(TCTe& cte, int modelo, TdcteTipoCTe tipo = TdcteTipoCTe::tcNormal, double versao = 4.00)
{
    cte.infCte->versao = versao;
    TIde& ide = *cte.ide;
    ide.cUF = 35;
    ide.cCT = 12345678;
    ide.CFOP = 5353;
    ide.natOp = QStringLiteral("PRESTACAO DE SERVICO DE TRANSPORTE");
    ide.mod = modelo;
    ide.serie = 1;
    ide.nCT = 123;
    ide.dhEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));
    ide.tpImp = TDODaTipoImpressao::tiRetrato;
    ide.tpAmb = TDODaTipoAmbiente::taProducao;
    ide.tpCTe = tipo;
    ide.verProc = QStringLiteral("Ordavo 1.0");
    ide.cMunEnv = 3550308;
    ide.xMunEnv = QStringLiteral("SAO PAULO");
    ide.UFEnv = QStringLiteral("SP");
    ide.cMunIni = 3550308;
    ide.xMunIni = QStringLiteral("SAO PAULO");
    ide.UFIni = QStringLiteral("SP");
    ide.cMunFim = 3509502;
    ide.xMunFim = QStringLiteral("CAMPINAS");
    ide.UFFim = QStringLiteral("SP");
    ide.retira = TdcteRetira::rtNao;
    TEmit& e = *cte.emit;
    e.CNPJCPF = QStringLiteral("11222333000181");
    e.IE = QStringLiteral("110042490114");
    e.xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    TEnderEmit& en = *e.enderEmit;
    en.xLgr = QStringLiteral("AV DOS TRANSPORTES");
    en.nro = QStringLiteral("500");
    en.xBairro = QStringLiteral("CENTRO");
    en.cMun = 3550308;
    en.xMun = QStringLiteral("SAO PAULO");
    en.UF = QStringLiteral("SP");
    en.CEP = 1002000;
    en.fone = QStringLiteral("1133334444");
    e.CRT = TCRT::crtRegimeNormal;
}

// Road CT-e 4.00 carrying two NF-e, ICMS 00 and the IBS/CBS group (nfes: how many keys).
inline void PreencherRodo400(TCTe& cte, int nfes = 2)
{
    PreencherBase(cte, 57);
    cte.ide->toma03->toma = TdcteTomador::tmRemetente;
    TRem& r = *cte.rem;
    r.CNPJCPF = QStringLiteral("00000000000191");
    r.IE = QStringLiteral("ISENTO");
    r.xNome = QStringLiteral("REMETENTE TESTE SA");
    EnderecoSP(*r.enderReme);
    TDest& d = *cte.dest;
    d.CNPJCPF = QStringLiteral("11144477735");
    d.xNome = QStringLiteral("DESTINATARIO TESTE");
    EnderecoSP(*d.enderDest);
    d.enderDest->cMun = 3509502;
    d.enderDest->xMun = QStringLiteral("CAMPINAS");
    TVPrest& v = *cte.vPrest;
    v.vTPrest = Currency(150);
    v.vRec = Currency(150);
    TCompCollectionItem& c = *v.Comp->New();
    c.xNome = QStringLiteral("FRETE PESO");
    c.vComp = Currency(150);
    TICMS& icms = *cte.imp->ICMS;
    icms.SituTrib = TCSTIcms::cst00;
    icms.ICMS00->vBC = Currency(150);
    icms.ICMS00->pICMS = Currency(12);
    icms.ICMS00->vICMS = Currency(18);
    cte::TIBSCBS& ibs = *cte.imp->IBSCBS;
    ibs.CST = TCSTIBSCBS::cst000;
    ibs.cClassTrib = QStringLiteral("000001");
    TgIBSCBS& g = *ibs.gIBSCBS;
    g.vBC = 150;
    g.gIBSUF->pIBSUF = 0.1;
    g.gIBSUF->vIBSUF = 0.15;
    g.gIBSMun->pIBSMun = 0.05;
    g.gIBSMun->vIBSMun = 0.08;
    g.vIBS = 0.23;
    g.gCBS->pCBS = 0.9;
    g.gCBS->vCBS = 1.35;
    cte.imp->vTotDFe = 151.5;
    TInfCTeNorm& n = *cte.infCTeNorm;
    n.infCarga->vCarga = Currency(2500.5);
    n.infCarga->proPred = QStringLiteral("ELETRONICOS");
    TInfQCollectionItem& q = *n.infCarga->infQ->New();
    q.cUnid = TUnidMed::uKG;
    q.tpMed = QStringLiteral("PESO BRUTO");
    q.qCarga = Currency(120.5);
    for (int i = 0; i < nfes; ++i) n.infDoc->infNFe->New()->chave = ChaveTeste(55, 1001 + i);
    n.rodo->RNTRC = QStringLiteral("12345678");
}

// The writer's text (as the document list configures the writer).
inline QString Escrever(TCTe& cte, QStringList* alertas = nullptr)
{
    TCTeXmlWriter w(cte);
    w.MontarDocumento();
    if (alertas) *alertas = w.ListaDeAlertas;
    return w.Documento().GetTextoXml();
}

inline void Ler(TCTe& cte, const QString& xml)
{
    TCTeXmlReader r(&cte);
    r.Arquivo = xml;
    r.LerXml();
}

// Written, read into a new model and written again: the two texts must be the same.
inline QString IdaEVolta(TCTe& cte)
{
    const QString primeiro = Escrever(cte);
    TCTe lido;
    Ler(lido, primeiro);
    const QString segundo = Escrever(lido);
    return primeiro == segundo ? QString() : QStringLiteral("first:\n") + primeiro + QStringLiteral("\nsecond:\n") + segundo;
}

struct PkiCTe {
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("TRANSPORTES TESTE LTDA"),
                                     QStringLiteral("1234"));
    static PkiCTe& Instancia()
    {
        static PkiCTe pki;
        return pki;
    }
};

// Signed as the CT-e is signed: infCte by its Id, the signature the last child of the root.
inline QString Assinar(const QString& xml, const QString& raiz = QStringLiteral("CTe"))
{
    platform::TDFeSSL ssl;
    ssl.SetDadosPFX(PkiCTe::Instancia().a1.pfx);
    ssl.SetSenha(QStringLiteral("1234"));
    return ssl.Assinar(xml, raiz, QStringLiteral("infCte"));
}

inline bool XmlsecAceita(const QString& xml, QString& saida)
{
    QTemporaryDir dir;
    const QString ca = PkiCTe::Instancia().ca.WritePem(dir.path());
    const QString arquivo = dir.filePath(QStringLiteral("cte.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmlsec1"),
            {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), ca, QStringLiteral("--id-attr:Id"),
             QStringLiteral("http://www.portalfiscal.inf.br/cte:infCte"), arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// An outside checker the tests use; under CI its absence fails the test instead of skipping the check.
inline bool Instalado(const char* programa)
{
    const bool achou = !QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty();
#ifdef ADD_FAILURE   // the benchmarks share this header without the test framework
    if (!achou && qEnvironmentVariableIsSet("CI")) ADD_FAILURE() << programa << " is missing (scripts/setup installs it)";
#endif
    return achou;
}

// The canonical form (blank text between elements dropped), one element boundary a line.
inline QByteArray Canonico(const QByteArray& xml, QString& erro)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(xml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noblanks"), QStringLiteral("--c14n"), arquivo});
    if (!p.waitForFinished(10000)) return {};
    erro = QString::fromUtf8(p.readAllStandardError());
    QByteArray saida = p.readAllStandardOutput();
    saida.replace("><", ">\n<");
    return saida;
}

// xmllint's verdict on a text against a schema file.
inline bool XmllintAceita(const QByteArray& xml, const QString& schema, QString& saida)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("doc.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(xml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The modal element inside infModal as a document of its own, in the CT-e namespace.
inline QString ModalComoDocumento(const QString& xml)
{
    const qsizetype inicio = xml.indexOf(QStringLiteral("<infModal"));
    const qsizetype abre = xml.indexOf(u'>', inicio) + 1;
    const qsizetype fim = xml.indexOf(QStringLiteral("</infModal>"), abre);
    if (inicio < 0 || fim < 0) return QString();
    QString modal = xml.mid(abre, fim - abre);
    const qsizetype nomeFim = modal.indexOf(u'>');
    return modal.left(nomeFim) + QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/cte\"") + modal.mid(nomeFim);
}

} // namespace cteteste
