#pragma once
// The five documents of the hand-written goldens (tests/fixtures/cte-writer): one per kind, and a
// CT-e of the older layout 3.00 with the air modal.
#include "CTeTesteComum.h"

namespace cteteste {

// The key the writer computes for the document.
inline QString ChaveDoDocumento(const TCTe& cte)
{
    const TIde& ide = *cte.ide;
    return MontarChaveAcesso(ide.cUF, ide.dhEmi, cte.emit->CNPJCPF, ide.mod, ide.serie, ide.nCT,
                             TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cCT);
}

// The QR code the component puts into the document before signing it.
inline void QrCode(TCTe& cte, const char* tpAmb = "1")
{
    cte.infCTeSupl->qrCodCTe = QStringLiteral("https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=%1&tpAmb=%2")
                                   .arg(ChaveDoDocumento(cte), QString::fromLatin1(tpAmb));
}

inline void GoldenRodo400(TCTe& cte)
{
    PreencherRodo400(cte);
    TEntrega& e = *cte.compl_->Entrega;
    e.TipoData = TdcteTipoDataPeriodo::tdNaData;
    e.comData->tpPer = TdcteTipoDataPeriodo::tdNaData;
    e.comData->dProg = QDate(2026, 12, 18);
    cte.compl_->xObs = QStringLiteral("ENTREGAR EM HORARIO COMERCIAL");
    TObsContCollectionItem& o = *cte.compl_->ObsCont->New();
    o.xCampo = QStringLiteral("PEDIDO");
    o.xTexto = QStringLiteral("4521");
    TinfRespTec& r = *cte.infRespTec;
    r.CNPJ = QStringLiteral("11222333000181");
    r.xContato = QStringLiteral("SUPORTE");
    r.email = QStringLiteral("suporte@ordavo.com.br");
    r.fone = QStringLiteral("1133334444");
    QrCode(cte);
}

inline void GoldenOSPassageiros(TCTe& cte)
{
    PreencherBase(cte, 67);
    TIde& ide = *cte.ide;
    ide.CFOP = 5357;
    ide.tpServ = TdcteTipoServico::tsTranspPessoas;
    ide.indIEToma = TindIEDest::inNaoContribuinte;
    ide.infPercurso->New()->UFPer = QStringLiteral("MG");
    TToma& t = *cte.toma;
    t.CNPJCPF = QStringLiteral("00000000000191");
    t.xNome = QStringLiteral("ASSOCIACAO DOS VIAJANTES");
    EnderecoSP(*t.enderToma);
    cte.vPrest->vTPrest = Currency(3200);
    cte.vPrest->vRec = Currency(3200);
    cte.imp->ICMS->SituTrib = TCSTIcms::cst90;
    TCST90& i = *cte.imp->ICMS->ICMS90;
    i.vBC = Currency(3200);
    i.pICMS = Currency(12);
    i.vICMS = Currency(384);
    TinfTribFed& f = *cte.imp->infTribFed;
    f.vPIS = Currency(20.8);
    f.vCOFINS = Currency(96);
    f.vINSS = Currency(352);
    TInfCTeNorm& n = *cte.infCTeNorm;
    n.infServico->xDescServ = QStringLiteral("FRETAMENTO EVENTUAL");
    n.infServico->qCarga = Currency(44);
    TRodoOS& r = *n.rodoOS;
    r.TAF = QStringLiteral("123456789012");
    r.veic->placa = QStringLiteral("ABC1D23");
    r.veic->RENAVAM = QStringLiteral("123456789");
    r.veic->UF = QStringLiteral("SP");
    r.infFretamento->tpFretamento = TtpFretamento::tfEventual;
    r.infFretamento->dhViagem = QDateTime(QDate(2026, 12, 20), QTime(6, 0, 0));
    QrCode(cte);
}

inline void GoldenGTVe(TCTe& cte)
{
    PreencherBase(cte, 64, TdcteTipoCTe::tcGTVe);
    TIde& ide = *cte.ide;
    ide.CFOP = 5359;
    ide.tpServ = TdcteTipoServico::tsGTV;
    ide.dhSaidaOrig = QDateTime(QDate(2026, 12, 17), QTime(11, 0, 0));
    ide.dhChegadaDest = QDateTime(QDate(2026, 12, 17), QTime(13, 0, 0));
    ide.toma03->toma = TdcteTomador::tmRemetente;
    TRem& r = *cte.rem;
    r.CNPJCPF = QStringLiteral("00000000000191");
    r.IE = QStringLiteral("110042490114");
    r.xNome = QStringLiteral("BANCO TESTE SA");
    EnderecoSP(*r.enderReme);
    TDest& d = *cte.dest;
    d.CNPJCPF = QStringLiteral("00000000000191");
    d.IE = QStringLiteral("110042490114");
    d.xNome = QStringLiteral("BANCO TESTE SA AGENCIA CAMPINAS");
    EnderecoSP(*d.enderDest);
    TdetGTV& g = *cte.detGTV;
    TinfEspecieCollectionItem& e = *g.infEspecie->New();
    e.tpEspecie = TEspecie::teNumerario;
    e.vEspecie = 250000;
    e.tpNumerario = TtpNumerario::tnNacional;
    g.qCarga = 12.5;
    TinfVeiculoCollectionItem& v = *g.infVeiculo->New();
    v.placa = QStringLiteral("FOR1T23");
    v.UF = QStringLiteral("SP");
    QrCode(cte);
}

inline void GoldenSimplificado(TCTe& cte)
{
    PreencherBase(cte, 57, TdcteTipoCTe::tcCTeSimp);
    TIde& ide = *cte.ide;
    TToma& t = *cte.toma;
    t.toma = TdcteTomador::tmRemetente;
    t.indIEToma = TindIEDest::inContribuinte;
    t.CNPJCPF = QStringLiteral("00000000000191");
    t.IE = QStringLiteral("110042490114");
    t.xNome = QStringLiteral("EMBARCADOR TESTE SA");
    EnderecoSP(*t.enderToma);
    (void)ide;
    TInfCarga& c = *cte.infCarga;
    c.vCarga = Currency(9800);
    c.proPred = QStringLiteral("ALIMENTOS");
    TInfQCollectionItem& q = *c.infQ->New();
    q.cUnid = TUnidMed::uKG;
    q.tpMed = QStringLiteral("01"); // the simplified CT-e codes its kinds of measure
    q.qCarga = Currency(800);
    for (int i = 0; i < 2; ++i) {
        TdetCollectionItem& d = *cte.det->New();
        d.cMunIni = 3550308;
        d.xMunIni = QStringLiteral("SAO PAULO");
        d.cMunFim = i == 0 ? 3509502 : 3552205;
        d.xMunFim = i == 0 ? QStringLiteral("CAMPINAS") : QStringLiteral("SOROCABA");
        d.vPrest = Currency(100);
        d.vRec = Currency(100);
        d.infNFe->New()->chave = ChaveTeste(55, 2001 + i);
    }
    cte.infModal->rodo->RNTRC = QStringLiteral("12345678");
    cte.imp->ICMS->SituTrib = TCSTIcms::cst00;
    cte.imp->ICMS->ICMS00->vBC = Currency(200);
    cte.imp->ICMS->ICMS00->pICMS = Currency(12);
    cte.imp->ICMS->ICMS00->vICMS = Currency(24);
    cte.total->vTPrest = Currency(200);
    cte.total->vTRec = Currency(200);
    QrCode(cte);
}

inline void GoldenAereo300(TCTe& cte)
{
    PreencherBase(cte, 57, TdcteTipoCTe::tcNormal, 3.00);
    TIde& ide = *cte.ide;
    ide.modal = TModal::mdAereo;
    ide.cMunFim = 3304557;
    ide.xMunFim = QStringLiteral("RIO DE JANEIRO");
    ide.UFFim = QStringLiteral("RJ");
    ide.toma03->toma = TdcteTomador::tmDestinatario;
    TRem& r = *cte.rem;
    r.CNPJCPF = QStringLiteral("00000000000191");
    r.xNome = QStringLiteral("REMETENTE TESTE SA");
    EnderecoSP(*r.enderReme);
    TDest& d = *cte.dest;
    d.CNPJCPF = QStringLiteral("11222333000181");
    d.IE = QStringLiteral("ISENTO");
    d.xNome = QStringLiteral("DESTINATARIO RIO LTDA");
    EnderecoSP(*d.enderDest);
    d.enderDest->cMun = 3304557;
    d.enderDest->xMun = QStringLiteral("RIO DE JANEIRO");
    d.enderDest->UF = QStringLiteral("RJ");
    cte.vPrest->vTPrest = Currency(480.75);
    cte.vPrest->vRec = Currency(480.75);
    cte.imp->ICMS->SituTrib = TCSTIcms::cst20;
    TCST20& i = *cte.imp->ICMS->ICMS20;
    i.pRedBC = Currency(20);
    i.vBC = Currency(384.6);
    i.pICMS = Currency(12);
    i.vICMS = Currency(46.15);
    TInfCTeNorm& n = *cte.infCTeNorm;
    n.infCarga->vCarga = Currency(12000);
    n.infCarga->proPred = QStringLiteral("MEDICAMENTOS");
    TInfQCollectionItem& q = *n.infCarga->infQ->New();
    q.cUnid = TUnidMed::uKG;
    q.tpMed = QStringLiteral("PESO BRUTO");
    q.qCarga = Currency(35.25);
    n.infDoc->infNFe->New()->chave = ChaveTeste(55, 3001);
    TAereo& a = *n.aereo;
    a.nMinu = 123456789;
    a.dPrevAereo = QDate(2026, 12, 18);
    a.natCarga->xDime = QStringLiteral("0100X0050X0040");
    a.natCarga->cInfManu->New()->nInfManu = TpInfManu::imAPQI;
    a.natCarga->cIMP = QStringLiteral("GEN"); // never written from layout 3.00
    a.tarifa->CL = QStringLiteral("G");
    a.tarifa->vTar = Currency(12.5);
}

struct CasoGolden {
    const char* arquivo;
    void (*preencher)(TCTe&);
    const char* raiz;     // element signed
    const char* schema;   // of PL_CTe_400 (nullptr: layout 3.00, goldens only)
    const char* modal;    // schema of the infModal child
    bool rtc;             // against PL_CTe_400_RTC (the document has IBS/CBS groups)
    // Schema of the processed document. The simplified CT-e's envelope is "cteSimpProc", the name
    // the stored files carry; the published schema names it "cteProcSimp" (the reader takes both).
    const char* proc;
};

inline const CasoGolden kGoldens[] = {
    {"cte-400-rodoviario.xml", GoldenRodo400, "CTe", "cte_v4.00.xsd", "cteModalRodoviario_v4.00.xsd", true, "procCTe_v4.00.xsd"},
    {"cteos-400-passageiros.xml", GoldenOSPassageiros, "CTeOS", "cteOS_v4.00.xsd", "cteModalRodoviarioOS_v4.00.xsd", false, "procCTeOS_v4.00.xsd"},
    {"gtve-400.xml", GoldenGTVe, "GTVe", "GTVe_v4.00.xsd", nullptr, false, "procGTVe_v4.00.xsd"},
    {"ctesimp-400.xml", GoldenSimplificado, "CTeSimp", "cteSimp_v4.00.xsd", "cteModalRodoviario_v4.00.xsd", false, nullptr},
    {"cte-300-aereo.xml", GoldenAereo300, "CTe", nullptr, nullptr, false, nullptr},
};

} // namespace cteteste
