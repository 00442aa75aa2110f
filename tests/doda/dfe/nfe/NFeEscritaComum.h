#pragma once
// What the NF-e writer tests share: a small complete document (one item, ICMS 00, PIS and COFINS
// by rate, cash payment) that the published schema accepts, the signing with a throw-away A1
// certificate, the in-process schema check and the real xmlsec1 verification.
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"
#include "platform/net/DFeSSL.h"
#include "support/TestPki.h"
#include "support/shared_schemas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace nfeescrita {

using namespace doda;

// The published package as the installation ships it (install/Schemas).
inline QString PastaSchemas(const QString& pacote) { return testsupport::SharedSchemasFolder(QStringLiteral("nfe/") + pacote); }

// Layout 4.00 with the tax-reform groups.
inline QString Schema400() { const QString p = PastaSchemas(QStringLiteral("PL_010_V1.30")); return p.isEmpty() ? p : p + QStringLiteral("/nfe_v4.00.xsd"); }
inline QString Schema400Classico() { const QString p = PastaSchemas(QStringLiteral("PL_009_V4")); return p.isEmpty() ? p : p + QStringLiteral("/nfe_v4.00.xsd"); }
inline QString Schema310() { const QString p = PastaSchemas(QStringLiteral("PL_009_V4")); return p.isEmpty() ? p : p + QStringLiteral("/nfe_v3.10.xsd"); }

inline void PreencherEndereco(TenderEmit& e)
{
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.UF = QStringLiteral("SP");
    e.CEP = 1001000;
    e.fone = QStringLiteral("1133334444");
}

// One item sold for 21.00 (2 x 10.50) under ICMS 00 at 18%.
inline TDetCollectionItem& NovoItem(TNFe& nfe)
{
    TDetCollectionItem& item = *nfe.det->New();
    TProd& p = *item.prod;
    p.nItem = nfe.det->Count();
    p.cProd = QStringLiteral("00%1").arg(p.nItem);
    p.xProd = QStringLiteral("PRODUTO %1").arg(p.nItem);
    p.NCM = QStringLiteral("22030000");
    p.SetCFOP(QStringLiteral("5102"));
    p.uCom = p.uTrib = QStringLiteral("UN");
    p.qCom = p.qTrib = Currency(2);
    p.vUnCom = p.vUnTrib = 10.5;
    p.vProd = Currency(21);
    p.indTot = TdfeIndicadorTotal::itSomaTotalNFe;
    TICMS& icms = *item.imposto->ICMS;
    icms.orig = TOrigemMercadoria::oeNacional;
    icms.CST = TCSTIcms::cst00;
    icms.CSOSN = TCSOSNIcms::csosnVazio;
    icms.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
    icms.vBC = Currency(21);
    icms.pICMS = Currency(18);
    icms.vICMS = Currency(3.78);
    item.imposto->PIS->CST = TCSTPis::pis01;
    item.imposto->PIS->vBC = Currency(21);
    item.imposto->PIS->pPIS = Currency(1.65);
    item.imposto->PIS->vPIS = Currency(0.35);
    item.imposto->COFINS->CST = TCSTCofins::cof01;
    item.imposto->COFINS->vBC = Currency(21);
    item.imposto->COFINS->pCOFINS = Currency(7.6);
    item.imposto->COFINS->vCOFINS = Currency(1.6);
    return item;
}

// An NF-e (55) or NFC-e (65) of the given layout, in homologation, issued by a regular-regime
// company of São Paulo to a company of São Paulo, with `itens` items and one cash payment.
inline void PreencherNFe(TNFe& nfe, int modelo = 55, double versao = 4.00, int itens = 1)
{
    nfe.infNFe->versao = versao;
    TIde& ide = *nfe.ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.mod = modelo;
    ide.serie = 1;
    ide.nNF = 123;
    ide.dEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));
    ide.tpNF = TTipoNFe::tnSaida;
    ide.idDest = TdfeDestinoOperacao::doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = modelo == 65 ? TDODaTipoImpressao::tiNFCe : TDODaTipoImpressao::tiRetrato;
    ide.tpEmis = TDODaTipoEmissao::teNormal;
    ide.tpAmb = TDODaTipoAmbiente::taHomologacao;
    ide.finNFe = TdfeFinalidadeNFe::fnNormal;
    ide.indFinal = modelo == 65 ? TdfeConsumidorFinal::cfConsumidorFinal : TdfeConsumidorFinal::cfNao;
    ide.indPres = TdfePresencaComprador::pcPresencial;
    ide.procEmi = TDODaProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Ordavo 1.0");

    TEmit& emit = *nfe.emit;
    emit.CNPJCPF = QStringLiteral("11222333000181");
    emit.xNome = QStringLiteral("EMPRESA TESTE LTDA");
    PreencherEndereco(*emit.enderEmit);
    emit.IE = QStringLiteral("110042490114");
    emit.CRT = TdfeCRT::crtRegimeNormal;

    if (modelo == 55) {
        TDest& dest = *nfe.dest;
        dest.CNPJCPF = QStringLiteral("00000000000191");
        dest.xNome = QStringLiteral("CLIENTE TESTE SA");
        PreencherEndereco(*dest.enderDest);
        dest.indIEDest = TindIEDest::inNaoContribuinte;
    }

    for (int i = 0; i < itens; ++i) NovoItem(nfe);
    TICMSTot& t = *nfe.total->ICMSTot;
    t.vBC = Currency(21) * Currency(itens);
    t.vICMS = Currency(3.78) * Currency(itens);
    t.vProd = Currency(21) * Currency(itens);
    t.vPIS = Currency(0.35) * Currency(itens);
    t.vCOFINS = Currency(1.6) * Currency(itens);
    t.vNF = t.vProd;
    nfe.transp->modFrete = TdfeModalidadeFrete::mfSemFrete;
    if (modelo == 65 || versao >= 4.0) {
        TpagCollectionItem& pag = *nfe.pag->New();
        pag.tPag = TdfeFormaPagamento::fpDinheiro;
        pag.vPag = t.vNF;
    }
}

// The writer's text for the model (as the document list would configure the writer).
inline QString Escrever(TNFe& nfe, QStringList* alertas = nullptr)
{
    TNFeXmlWriter w(nfe);
    w.ModeloDF = nfe.ide->mod == 65 ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
    w.Opcoes().QuebraLinha = QStringLiteral("|");
    w.MontarDocumento();
    if (alertas) *alertas = w.ListaDeAlertas;
    return w.Documento().GetTextoXml();
}

// A throw-away CA and the issuer's A1 certificate, made once per test program.
struct Pki {
    testpki::Ca ca = testpki::MakeCa();
    testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                     QStringLiteral("1234"));
    static Pki& Instancia()
    {
        static Pki pki;
        return pki;
    }
};

// The text signed as the NF-e is signed: infNFe by its Id, the signature the last child of NFe.
inline QString Assinar(const QString& xml)
{
    platform::TDFeSSL ssl;
    ssl.SetDadosPFX(Pki::Instancia().a1.pfx);
    ssl.SetSenha(QStringLiteral("1234"));
    return ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
}

// xmlsec1's verdict on the signed text, trusting only the test CA.
inline bool XmlsecAceita(const QString& xml, QString& saida)
{
    QTemporaryDir dir;
    const QString ca = Pki::Instancia().ca.WritePem(dir.path());
    const QString arquivo = dir.filePath(QStringLiteral("nfe.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmlsec1"),
            {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), ca, QStringLiteral("--id-attr:Id"),
             QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo});
    if (!p.waitForFinished(10000)) return false;
    saida = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline bool XmlsecInstalado() { return !QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty(); }

} // namespace nfeescrita
