// The CT-e writer: the frame, the common groups and the taxes. The content groups and the modals
// are written in DODaCTeXmlWriterConteudo.cpp.
#include "doda/dfe/cte/DODaCTeXmlWriter.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaIBGE.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

namespace doda::cte {

namespace {

const QString kNamespaceCTeW = QStringLiteral("http://www.portalfiscal.inf.br/cte");

QString UCTeW(const char* texto) { return QString::fromUtf8(texto); }

QString VersaoTextoCTeW(double versao) { return QString::number(versao, 'f', 2); }

bool PositivoCTeW(const Currency& v) { return v > Currency(); }

} // namespace

TCTeXmlWriter::TCTeXmlWriter(TCTe& cte) : CTe(cte) { Opcoes(); }

std::unique_ptr<TDODaXmlWriterOptions> TCTeXmlWriter::CriarOpcoes()
{
    return std::make_unique<TCTeXmlWriterOptions>();
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag,
                                               qint16 minimo, qint16 maximo, qint16 ocorrencia,
                                               const QVariant& valor, const QString& descricao, bool normalizar,
                                               const QString& atributo)
{
    if ((tipo == tcxTexto || tipo == tcxTextoLivre || tipo == tcxTextoZeros) &&
        valor.typeId() == QMetaType::QString) {
        QString texto = valor.toString();
        if (LimparTextoXml(texto)) {
            RegistrarAlerta(id, tag, descricao, UCTeW("Conteúdo inválido"));
            return TDFeRTCXmlWriter::EscreverCampo(tipo, id, tag, minimo, maximo, ocorrencia, texto, descricao,
                                                   normalizar, atributo);
        }
    }
    return TDFeRTCXmlWriter::EscreverCampo(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao, normalizar,
                                           atributo);
}

// Field helpers -----------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc,
                                       const QVariant& valor, const char* descricao)
{
    return EscreverCampo(tipo, UCTeW(id), UCTeW(tag), static_cast<qint16>(min), static_cast<qint16>(max),
                         static_cast<qint16>(oc), valor, UCTeW(descricao));
}

TCTeXmlWriter::No TCTeXmlWriter::Valor(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc,
                                       const Currency& valor, const char* descricao)
{
    return Campo(tipo, id, tag, min, max, oc, valor.toDouble(), descricao);
}

TCTeXmlWriter::No TCTeXmlWriter::Data(const char* id, const char* tag, int oc, const QDate& data,
                                      const char* descricao)
{
    return Campo(tcxData, id, tag, 10, 10, oc, data.isValid() ? QVariant(data) : QVariant(), descricao);
}

QString TCTeXmlWriter::TextoFuso(const QDateTime& dataHora) const
{
    if (!dataHora.isValid()) return QString();
    return dataHora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + GetUTC(CodigoUFparaUF(CTe.ide->cUF), dataHora);
}

TCTeXmlWriter::No TCTeXmlWriter::DataHoraFuso(const char* id, const char* tag, int oc, const QDateTime& dataHora,
                                              const char* descricao)
{
    return Campo(tcxTexto, id, tag, 25, 25, oc, TextoFuso(dataHora), descricao);
}

TCTeXmlWriter::No TCTeXmlWriter::Chave(const char* id, const char* tag, int oc, const QString& chave,
                                       const char* descricao, const char* descricaoAlerta)
{
    const QString digitos = ChaveSemPrefixo(chave);
    No no = Campo(tcxTexto, id, tag, 44, 44, oc, digitos, descricao);
    if (!digitos.isEmpty() && !ChaveAcessoValida(digitos)) Alerta(id, tag, descricaoAlerta, "Conteúdo inválido");
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::CNPJCPF(const char* idCNPJ, const char* idCPF, const QString& documento)
{
    return EscreverCNPJCPF(UCTeW(idCNPJ), UCTeW(idCPF), documento, true, true);
}

TCTeXmlWriter::No TCTeXmlWriter::CNPJBrasil(const char* id, const QString& cnpj)
{
    return EscreverCNPJ(UCTeW(id), cnpj, 1058, true);
}

TCTeXmlWriter::No TCTeXmlWriter::RNTRC(const char* id, const QString& rntrc)
{
    const char* descricao = "Registro Nacional de Transportadores Rodoviários de Carga";
    if (rntrc == QStringLiteral("ISENTO")) return Campo(tcxTexto, id, "RNTRC", 6, 6, 1, rntrc, descricao);
    return Campo(tcxTexto, id, "RNTRC", 8, 8, 1, OnlyNumber(rntrc), descricao);
}

void TCTeXmlWriter::Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem)
{
    RegistrarAlerta(UCTeW(id), UCTeW(tag), UCTeW(descricao), UCTeW(mensagem));
}

void TCTeXmlWriter::Limite(const char* id, const char* tag, const char* descricao, int quantidade, int maximo,
                           const char* texto)
{
    if (quantidade > maximo)
        RegistrarAlerta(UCTeW(id), UCTeW(tag), UCTeW(descricao),
                        UCTeW("Número de ocorrências maior que o máximo permitido - Máximo ") + UCTeW(texto));
}

void TCTeXmlWriter::ConferirUF(const QString& uf, const char* id, const char* tag, const char* descricao)
{
    if (!SiglaUFValida(uf)) Alerta(id, tag, descricao, "Conteúdo inválido");
}

void TCTeXmlWriter::Anexar(TDODaXmlNode& pai, Nos nos)
{
    for (No& no : nos) pai.AnexarFilho(std::move(no));
}

// Frame --------------------------------------------------------------------------------------------

bool TCTeXmlWriter::MontarDocumento()
{
    ListaDeAlertas.clear();
    TIde& ide = *CTe.ide;
    bool ok = false;
    VersaoDF = DblToVersaoCTe(ok, CTe.infCte->versao);
    ModeloDF = StrToModeloCTe(ok, QString::number(ide.mod));
    if (ide.tpCTe == TdcteTipoCTe::tcCTeSimp || ide.tpCTe == TdcteTipoCTe::tcSubstCTeSimpl)
        ModeloDF = TModeloCTe::moCTeSimp;
    IniciarDocumentoRTC();
    pRedutorCompraGov = ide.gCompraGov->pRedutor;
    tpEnteGovCompraGov = ide.gCompraGov->tpEnteGov;

    ChaveCTe = MontarChaveAcesso(ide.cUF, ide.dhEmi, CTe.emit->CNPJCPF, ide.mod, ide.serie, ide.nCT,
                                 TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cCT);
    CTe.infCte->Id = QStringLiteral("CTe") + ChaveCTe;
    ide.cDV = DigitoDaChave(ChaveCTe);
    ide.cCT = CodigoNumericoDaChave(ChaveCTe);

    Documento().Limpar();
    static const char* const kRaizes[] = {"CTe", "GTVe", "CTeOS", "CTeSimp"};
    static const char* const kProcs[] = {"cteProc", "GTVeProc", "cteOSProc", "cteSimpProc"};
    const int kind = static_cast<int>(ModeloDF);
    const QString versao = VersaoTextoCTeW(CTe.infCte->versao);
    No raiz = CriarElemento(UCTeW(kRaizes[kind]), kNamespaceCTeW);
    if (ModeloDF == TModeloCTe::moGTVe || ModeloDF == TModeloCTe::moCTeOS)
        raiz->DefinirAtributo(QStringLiteral("versao"), versao);

    const bool processado = !CTe.procCTe->nProt.isEmpty();
    TDODaXmlNode* documento = nullptr;
    if (processado) {
        No proc = CriarElemento(UCTeW(kProcs[kind]), kNamespaceCTeW);
        proc->DefinirAtributo(QStringLiteral("versao"), versao);
        documento = proc->AnexarFilho(std::move(raiz));
        Documento().SetRaiz(std::move(proc));
    } else {
        documento = Documento().SetRaiz(std::move(raiz));
    }

    documento->AnexarFilho(EscreverInfCte());

    if (!CTe.infCTeSupl->qrCodCTe.isEmpty()) {
        QString qr = CTe.infCTeSupl->qrCodCTe;
        if (LimparTextoXml(qr)) Alerta("ZX02", "qrCodCTe", "Texto com o QR-Code impresso no DACTE", "Conteúdo inválido");
        TDODaXmlNode* supl = documento->AdicionarFilho(QStringLiteral("infCTeSupl"));
        // Written by the base, so that the character-data markers reach the document.
        supl->AnexarFilho(TDFeRTCXmlWriter::EscreverCampo(
            tcxTexto, QStringLiteral("ZX02"), QStringLiteral("qrCodCTe"), 50, 1000, 1,
            QString(QStringLiteral("<![CDATA[") + qr + QStringLiteral("]]>")), UCTeW("Texto com o QR-Code impresso no DACTE"),
            false));
    }

    const TSignature& sig = *CTe.signature;
    const bool assinada = !sig.DigestValue.isEmpty() && !sig.SignatureValue.isEmpty() && !sig.X509Certificate.isEmpty();
    const bool semAssinatura = sig.DigestValue.isEmpty() && sig.SignatureValue.isEmpty() && sig.X509Certificate.isEmpty();
    bool gerar = false;
    switch (OpcoesCTe().ModoTagAssinatura) {
    case 0: gerar = true; break;
    case 2: gerar = assinada; break;
    case 3: gerar = semAssinatura; break;
    default: break;
    }
    if (gerar) {
        CTe.signature->URI = QStringLiteral("#CTe") + ChaveSemPrefixo(CTe.infCte->Id);
        documento->AnexarFilho(CriarNoAssinatura(*CTe.signature));
    }
    if (processado) Documento().Raiz()->AnexarFilho(EscreverProtCTe());
    return true;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfCte()
{
    No inf = CriarElemento(QStringLiteral("infCte"));
    inf->DefinirAtributo(QStringLiteral("Id"), CTe.infCte->Id);
    inf->DefinirAtributo(QStringLiteral("versao"), VersaoTextoCTeW(CTe.infCte->versao));
    inf->AnexarFilho(EscreverIde());
    inf->AnexarFilho(EscreverCompl());
    inf->AnexarFilho(EscreverEmit());

    auto complementoEAnulacao = [&] {
        if (VersaoDF == TVersaoCTe::ve400) {
            Anexar(*inf, EscreverInfCteCompLista());
        } else {
            inf->AnexarFilho(EscreverInfCteComp());
            inf->AnexarFilho(EscreverInfCteAnu());
        }
    };
    auto pgtoVinc = [&] {
        if (CTe.pgtoVinc->pgto->Count() > 0) inf->AnexarFilho(EscreverPgtoVinc());
    };
    switch (ModeloDF) {
    case TModeloCTe::moCTe: {
        TRem& r = *CTe.rem;
        inf->AnexarFilho(EscreverParte("rem", r.CNPJCPF, r.IE, r.xNome, &r.xFant, r.fone, nullptr, "enderReme",
                                       *r.enderReme, r.email));
        TExped& e = *CTe.exped;
        inf->AnexarFilho(EscreverParte("exped", e.CNPJCPF, e.IE, e.xNome, nullptr, e.fone, nullptr, "enderExped",
                                       *e.enderExped, e.email));
        TReceb& rc = *CTe.receb;
        inf->AnexarFilho(EscreverParte("receb", rc.CNPJCPF, rc.IE, rc.xNome, nullptr, rc.fone, nullptr, "enderReceb",
                                       *rc.enderReceb, rc.email));
        TDest& d = *CTe.dest;
        inf->AnexarFilho(EscreverParte("dest", d.CNPJCPF, d.IE, d.xNome, nullptr, d.fone, &d.ISUF, "enderDest",
                                       *d.enderDest, d.email));
        inf->AnexarFilho(EscreverVPrest());
        inf->AnexarFilho(EscreverImp());
        pgtoVinc();
        inf->AnexarFilho(EscreverInfCTeNorm());
        complementoEAnulacao();
        break;
    }
    case TModeloCTe::moGTVe: {
        TRem& r = *CTe.rem;
        inf->AnexarFilho(EscreverParte("rem", r.CNPJCPF, r.IE, r.xNome, &r.xFant, r.fone, nullptr, "enderReme",
                                       *r.enderReme, r.email));
        TDest& d = *CTe.dest;
        inf->AnexarFilho(EscreverParte("dest", d.CNPJCPF, d.IE, d.xNome, nullptr, d.fone, &d.ISUF, "enderDest",
                                       *d.enderDest, d.email));
        if (!CTe.origem->xLgr.isEmpty()) inf->AnexarFilho(EscreverEnderEmit("origem", *CTe.origem, "126"));
        if (!CTe.destino->xLgr.isEmpty()) inf->AnexarFilho(EscreverEnderEmit("destino", *CTe.destino, "126"));
        inf->AnexarFilho(EscreverDetGTV());
        break;
    }
    case TModeloCTe::moCTeOS:
        inf->AnexarFilho(EscreverTomaOS());
        inf->AnexarFilho(EscreverVPrest());
        inf->AnexarFilho(EscreverImp());
        pgtoVinc();
        inf->AnexarFilho(EscreverInfCTeNorm());
        complementoEAnulacao();
        break;
    case TModeloCTe::moCTeSimp:
        inf->AnexarFilho(EscreverTomaOS());
        inf->AnexarFilho(EscreverInfCarga(*CTe.infCarga));
        Anexar(*inf, EscreverDet());
        inf->AnexarFilho(EscreverInfModal(true));
        inf->AnexarFilho(EscreverCobr(*CTe.cobr));
        inf->AnexarFilho(EscreverInfCteSub(*CTe.infCteSub));
        inf->AnexarFilho(EscreverImp());
        pgtoVinc();
        inf->AnexarFilho(EscreverTotal());
        break;
    }
    Anexar(*inf, EscreverAutXML());
    if (Versao300()) inf->AnexarFilho(EscreverInfRespTec());
    return inf;
}

// Identification ----------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverIde()
{
    TIde& ide = *CTe.ide;
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    const bool gtve = ModeloDF == TModeloCTe::moGTVe;
    const bool os = ModeloDF == TModeloCTe::moCTeOS;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    No no = CriarElemento(QStringLiteral("ide"));
    no->AnexarFilho(Campo(tcxInteiro, "#005", "cUF", 2, 2, 1, ide.cUF, "Código IBGE da UF"));
    if (!CodigoUFValido(ide.cUF)) Alerta("#005", "cUF", "Código IBGE da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxInteiro, "#006", "cCT", 8, 8, 1, ide.cCT, "Código do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "#007", "CFOP", 4, 4, 1, ide.CFOP, "CFOP"));
    no->AnexarFilho(Campo(tcxTexto, "#008", "natOp", 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação"));
    if (!Versao300())
        no->AnexarFilho(Campo(tcxTexto, "#009", "forPag", 1, 1, 1, FormaPagamentoToStr(ide.forPag),
                              "Indicador da forma de pagamento"));
    no->AnexarFilho(Campo(tcxInteiro, "#010", "mod", 2, 2, 1, ide.mod, ""));
    no->AnexarFilho(Campo(tcxInteiro, "#011", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "#012", "nCT", 1, 9, 1, ide.nCT, "Numero do Documento Fiscal"));
    if (Versao300())
        no->AnexarFilho(DataHoraFuso("#013", "dhEmi", 1, ide.dhEmi, "Data de emissão"));
    else
        no->AnexarFilho(Campo(tcxDataHora, "#013", "dhEmi", 19, 19, 1,
                              ide.dhEmi.isValid() ? QVariant(ide.dhEmi) : QVariant(), "Data de emissão"));
    no->AnexarFilho(Campo(tcxTexto, "#014", "tpImp", 1, 1, 1, TipoImpressaoToStr(ide.tpImp),
                          "Formato de Impressão do Documento Auxiliar"));
    no->AnexarFilho(Campo(tcxTexto, "#015", "tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis), "Tipo de Emissão"));
    no->AnexarFilho(Campo(tcxInteiro, "#016", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador"));
    no->AnexarFilho(Campo(tcxTexto, "#017", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb), "Identificação do Ambiente"));
    no->AnexarFilho(Campo(tcxTexto, "#018", "tpCTe", 1, 1, 1, TipoCTeToStr(ide.tpCTe), "Tipo do Conhecimento"));
    if (!gtve)
        no->AnexarFilho(Campo(tcxTexto, "#019", "procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
                              "Processo de emissão do DF-e"));
    no->AnexarFilho(Campo(tcxTexto, "#020", "verProc", 1, 20, 1, ide.verProc, "Versão do processo de emissão"));
    if (Versao300() && cte && ide.indGlobalizado == TIndicador::tiSim)
        no->AnexarFilho(Campo(tcxTexto, "#020", "indGlobalizado", 1, 1, 1, QStringLiteral("1"),
                              "Indicador de CT-e Globalizado"));
    if (!Versao300())
        no->AnexarFilho(Chave("#021", "refCTE", 0, ide.refCTE, "Chave de acesso do CT-e referenciado",
                              "Chave de acesso do CT-e referenciado"));
    const char* descMun = "Código do Município onde o CT-e está sendo emitido";
    no->AnexarFilho(Campo(tcxInteiro, "#022", "cMunEnv", 7, 7, 1, ide.cMunEnv, descMun));
    if (!CodigoMunicipioValido(ide.cMunEnv)) Alerta("#022", "cMunEnv", descMun, "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#023", "xMunEnv", 2, 60, 1, ide.xMunEnv, "Nome do município"));
    no->AnexarFilho(Campo(tcxTexto, "#024", "UFEnv", 2, 2, 1, ide.UFEnv, "Sigla da UF"));
    ConferirUF(ide.UFEnv, "#024", "UFEnv", "Sigla da UF");
    no->AnexarFilho(Campo(tcxTexto, "#025", "modal", 2, 2, 1, ModalToStr(ide.modal), "Tipo de Modal"));
    no->AnexarFilho(Campo(tcxTexto, "#026", "tpServ", 1, 1, 1, TipoServicoToStr(ide.tpServ), "Tipo do Serviço"));
    if (Versao300() && os)
        no->AnexarFilho(Campo(tcxTexto, "#027", "indIEToma", 1, 1, 1, IndIEDestToStr(ide.indIEToma),
                              "Indicador de I.E. do tomador"));
    if (simp) {
        no->AnexarFilho(Campo(tcxTexto, "#028", "UFIni", 2, 2, 1, ide.UFIni, "Sigla da UF"));
        ConferirUF(ide.UFIni, "#028", "UFIni", "Sigla da UF");
        no->AnexarFilho(Campo(tcxTexto, "#029", "UFFim", 2, 2, 1, ide.UFFim, "Sigla da UF"));
        ConferirUF(ide.UFFim, "#029", "UFFim", "Sigla da UF");
    }
    if (cte || os) {
        const int oc = cte ? 1 : 0;
        no->AnexarFilho(Campo(tcxInteiro, "#028", "cMunIni", 7, 7, oc, ide.cMunIni, descMun));
        if (cte && !CodigoMunicipioValido(ide.cMunIni)) Alerta("#028", "cMunIni", descMun, "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "#029", "xMunIni", 2, 60, oc, ide.xMunIni, "Nome do município"));
        no->AnexarFilho(Campo(tcxTexto, "#030", "UFIni", 2, 2, oc, ide.UFIni, "Sigla da UF"));
        if (cte) ConferirUF(ide.UFIni, "#030", "UFIni", "Sigla da UF");
        no->AnexarFilho(Campo(tcxInteiro, "#031", "cMunFim", 7, 7, oc, ide.cMunFim, descMun));
        if (cte && !CodigoMunicipioValido(ide.cMunFim)) Alerta("#031", "cMunFim", descMun, "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "#032", "xMunFim", 2, 60, oc, ide.xMunFim, "Nome do município"));
        no->AnexarFilho(Campo(tcxTexto, "#033", "UFFim", 2, 2, oc, ide.UFFim, "Sigla da UF"));
        if (cte) ConferirUF(ide.UFFim, "#033", "UFFim", "Sigla da UF");
    }
    if (cte || simp) {
        no->AnexarFilho(Campo(tcxTexto, "#034", "retira", 1, 1, 1, RetiraToStr(ide.retira), "Recebedor retira na Filial?"));
        no->AnexarFilho(Campo(tcxTexto, "#035", "xDetRetira", 1, 160, 0, ide.xDetRetira, "Detalhes da Retirada"));
    }
    if (Versao300() && (cte || gtve))
        no->AnexarFilho(Campo(tcxTexto, "#036", "indIEToma", 1, 1, 1, IndIEDestToStr(ide.indIEToma),
                              "Indicador de I.E. do tomador"));
    if (gtve) {
        no->AnexarFilho(DataHoraFuso("#037", "dhSaidaOrig", 1, ide.dhSaidaOrig, "Data de emissão"));
        no->AnexarFilho(DataHoraFuso("#038", "dhChegadaDest", 1, ide.dhChegadaDest, "Data de emissão"));
    }
    if (cte || gtve) {
        // Exactly one taker: toma4 when it has a name (or an IE without a name), toma3 otherwise.
        No toma4 = EscreverToma4();
        if (ide.toma4->xNome.trimmed().isEmpty()) no->AnexarFilho(EscreverToma3());
        no->AnexarFilho(std::move(toma4));
    }
    if (os) {
        for (const TinfPercursoCollectionItem* p : *ide.infPercurso) {
            No per = CriarElemento(QStringLiteral("infPercurso"));
            per->AnexarFilho(Campo(tcxTexto, "#024", "UFPer", 2, 2, 1, p->UFPer, "Sigla da UF do percurso do veículo"));
            no->AnexarFilho(std::move(per));
        }
        Limite("#023", "infPercurso", "", ide.infPercurso->Count(), 10, "10");
    }
    if (ide.tpEmis == TDODaTipoEmissao::teFSDA) {
        const char* desc = "Data e Hora da entrada em contingência";
        if (Versao300())
            no->AnexarFilho(DataHoraFuso("#057", "dhCont", 1, ide.dhCont, desc));
        else
            no->AnexarFilho(
                Campo(tcxDataHora, "#057", "dhCont", 19, 19, 1, ide.dhCont.isValid() ? QVariant(ide.dhCont) : QVariant(), desc));
        no->AnexarFilho(Campo(tcxTexto, "#058", "xJust", 15, 256, 1, ide.xJust, "Justificativa da entrada em contingência"));
    }
    no->AnexarFilho(EscreverGCompraGov());
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverToma3()
{
    QString nome = QStringLiteral("toma3");
    if (!Versao300())
        nome = QStringLiteral("toma03");
    else if (ModeloDF == TModeloCTe::moGTVe)
        nome = QStringLiteral("toma");
    No no = CriarElemento(nome);
    no->AnexarFilho(Campo(tcxTexto, "#036", "toma", 1, 1, 1, TomadorToStr(CTe.ide->toma03->toma), "Tomador do Serviço"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverToma4()
{
    TToma4& t = *CTe.ide->toma4;
    if (t.IE.trimmed().isEmpty() && t.xNome.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(ModeloDF == TModeloCTe::moGTVe ? QStringLiteral("tomaTerceiro") : QStringLiteral("toma4"));
    no->AnexarFilho(Campo(tcxTexto, "#038", "toma", 1, 1, 1, TomadorToStr(t.toma), "Tomador do Serviço"));
    if (t.enderToma->cPais == 0) t.enderToma->cPais = 1058;
    if (t.enderToma->cPais == 1058)
        no->AnexarFilho(CNPJCPF("#039", "#040", t.CNPJCPF));
    else
        no->AnexarFilho(Campo(tcxTexto, "#039", "CNPJ", 14, 14, 1, QStringLiteral("00000000000000"), "CNPJ(MF)"));
    no->AnexarFilho(EscreverIE(t.IE, t.enderToma->UF));
    no->AnexarFilho(Campo(tcxTexto, "#042", "xNome", 2, 60, 1, t.xNome, "Razão social ou Nome"));
    no->AnexarFilho(Campo(tcxTexto, "#043", "xFant", 2, 60, 0, t.xFant, "Nome fantasia"));
    no->AnexarFilho(Campo(tcxTexto, "#044", "fone", 7, 12, 0, OnlyNumber(t.fone), "Telefone"));
    no->AnexarFilho(EscreverEndereco(QStringLiteral("enderToma"), *t.enderToma));
    no->AnexarFilho(Campo(tcxTexto, "#056", "email", 1, 60, 0, t.email, "Endereço de E-mail"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverGCompraGov()
{
    const TgCompraGovReduzido& g = *CTe.ide->gCompraGov;
    if (!(g.pRedutor > 0)) return nullptr;
    No no = CriarElemento(QStringLiteral("gCompraGov"));
    no->AnexarFilho(Campo(tcxTexto, "B32", "tpEnteGov", 1, 1, 1, TpEnteGovToStr(g.tpEnteGov), "Tipo de Ente governamental"));
    no->AnexarFilho(Campo(tcxDecimal4, "B33", "pRedutor", 1, 7, 1, g.pRedutor,
                          "Percentual de redução de aliquota em compra governamental"));
    no->AnexarFilho(Campo(tcxTexto, "B34", "tpOperGov", 1, 1, 1, tpOperGovToStr(g.tpOperGov),
                          "Tipo de Operação com o ente governamental"));
    for (const TrefDFeCollectionItem* r : *g.refDFe)
        no->AnexarFilho(Campo(tcxTexto, "B35", "refDFeAnt", 44, 44, 1, r->refDFeAnt, "Chave do DFe"));
    return no;
}

// Complement ---------------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverCompl()
{
    const TCompl& c = *CTe.compl_;
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    const bool gtve = ModeloDF == TModeloCTe::moGTVe;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    const TFluxo& f = *c.fluxo;
    const bool temFluxo = !f.xOrig.trimmed().isEmpty() || !f.xDest.trimmed().isEmpty() ||
                          !f.xRota.trimmed().isEmpty() || f.pass->Count() > 0;
    const TEntrega& e = *c.Entrega;
    const bool temEntrega = e.TipoData != TdcteTipoDataPeriodo::tdNaoInformado &&
                            e.TipoHora != TdcteTipoHorarioIntervalo::thNaoInformado;
    auto preenchido = [](const QString& s) { return !s.trimmed().isEmpty(); };
    bool tem = preenchido(c.xCaracAd) || preenchido(c.xCaracSer) || preenchido(c.xObs) || c.ObsCont->Count() > 0 ||
               c.ObsFisco->Count() > 0;
    if (!simp) tem = tem || preenchido(c.xEmi);
    if (!gtve) tem = tem || temFluxo;
    if (cte) tem = tem || temEntrega || preenchido(c.origCalc) || preenchido(c.destCalc);
    if (!tem) return nullptr;

    No no = CriarElemento(QStringLiteral("compl"));
    no->AnexarFilho(Campo(tcxTexto, "#060", "xCaracAd", 1, 15, 0, c.xCaracAd, "Caracteristica adicional do transporte"));
    no->AnexarFilho(Campo(tcxTexto, "#061", "xCaracSer", 1, 30, 0, c.xCaracSer, "Caracteristica adicional do serviço"));
    if (!simp) no->AnexarFilho(Campo(tcxTexto, "#062", "xEmi", 1, 20, 0, c.xEmi, "Funcionário emissor do CTe"));
    if (!gtve && temFluxo) no->AnexarFilho(EscreverFluxo());
    if (cte) {
        if (temEntrega) no->AnexarFilho(EscreverEntrega());
        no->AnexarFilho(Campo(tcxTexto, "#063", "origCalc", 2, 40, 0, c.origCalc,
                              "Município origem para efeito de cálculo do frete"));
        no->AnexarFilho(Campo(tcxTexto, "#064", "destCalc", 2, 40, 0, c.destCalc,
                              "Município destino para efeito de cálculo do frete"));
        no->AnexarFilho(Campo(tcxTexto, "#065", "xObs", 1, 2000, 0, c.xObs, "Observações Gerais"));
    } else {
        no->AnexarFilho(Campo(tcxTexto, "#063", "xObs", 1, 2000, 0, c.xObs, "Observações Gerais"));
    }
    EscreverObs(*no, *c.ObsCont, "ObsCont", "Observações de interesse do Contribuite");
    EscreverObs(*no, *c.ObsFisco, "ObsFisco", "Observações de interesse do Fisco");
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverFluxo()
{
    const TFluxo& f = *CTe.compl_->fluxo;
    No no = CriarElemento(QStringLiteral("fluxo"));
    no->AnexarFilho(Campo(tcxTexto, "#064", "xOrig", 1, 60, 0, f.xOrig, "Sigla ou código interno de Origem"));
    for (const TPassCollectionItem* p : *f.pass) {
        No pass = CriarElemento(QStringLiteral("pass"));
        pass->AnexarFilho(Campo(tcxTexto, "#066", "xPass", 1, 15, 1, p->xPass, "Sigla ou código interno da Passagem"));
        no->AnexarFilho(std::move(pass));
    }
    Limite("#065", "pass", "", f.pass->Count(), 990, "990");
    no->AnexarFilho(Campo(tcxTexto, "#067", "xDest", 1, 60, 0, f.xDest, "Sigla ou código interno do Destino"));
    no->AnexarFilho(Campo(tcxTexto, "#068", "xRota", 1, 10, 0, f.xRota, "Código da Rota de Entrega"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverEntrega()
{
    const TEntrega& e = *CTe.compl_->Entrega;
    using enum TdcteTipoDataPeriodo;
    using enum TdcteTipoHorarioIntervalo;
    const char* descPer = "Tipo de data/período programado para entrega";
    const char* descHor = "Tipo de hora para entrega";
    No no = CriarElemento(QStringLiteral("Entrega"));
    switch (e.TipoData) {
    case tdSemData: {
        No g = CriarElemento(QStringLiteral("semData"));
        g->AnexarFilho(Campo(tcxTexto, "#071", "tpPer", 1, 1, 1, TipoDataPeriodoToStr(e.semData->tpPer), descPer));
        no->AnexarFilho(std::move(g));
        break;
    }
    case tdNaData:
    case tdAteData:
    case tdApartirData: {
        No g = CriarElemento(QStringLiteral("comData"));
        g->AnexarFilho(Campo(tcxTexto, "#073", "tpPer", 1, 1, 1, TipoDataPeriodoToStr(e.comData->tpPer), descPer));
        g->AnexarFilho(Data("#074", "dProg", 1, e.comData->dProg, "Data programada"));
        no->AnexarFilho(std::move(g));
        break;
    }
    case tdNoPeriodo: {
        No g = CriarElemento(QStringLiteral("noPeriodo"));
        g->AnexarFilho(Campo(tcxTexto, "#076", "tpPer", 1, 1, 1, TipoDataPeriodoToStr(e.noPeriodo->tpPer), descPer));
        g->AnexarFilho(Data("#077", "dIni", 1, e.noPeriodo->dIni, "Data inicial"));
        g->AnexarFilho(Data("#078", "dFim", 1, e.noPeriodo->dFim, "Data final"));
        no->AnexarFilho(std::move(g));
        break;
    }
    default: break;
    }
    auto hora = [](const QTime& t) { return t.isValid() ? QVariant(t) : QVariant(); };
    switch (e.TipoHora) {
    case thSemHorario: {
        No g = CriarElemento(QStringLiteral("semHora"));
        g->AnexarFilho(Campo(tcxTexto, "#080", "tpHor", 1, 1, 1, TipoHorarioIntervaloToStr(e.semHora->tpHor), descHor));
        no->AnexarFilho(std::move(g));
        break;
    }
    case thNoHorario:
    case thAteHorario:
    case thApartirHorario: {
        No g = CriarElemento(QStringLiteral("comHora"));
        g->AnexarFilho(Campo(tcxTexto, "#082", "tpHor", 1, 1, 1, TipoHorarioIntervaloToStr(e.comHora->tpHor), descHor));
        g->AnexarFilho(Campo(tcxHora, "#083", "hProg", 8, 8, 1, hora(e.comHora->hProg), "Hora programada"));
        no->AnexarFilho(std::move(g));
        break;
    }
    case thNoIntervalo: {
        No g = CriarElemento(QStringLiteral("noInter"));
        g->AnexarFilho(Campo(tcxTexto, "#085", "tpHor", 1, 1, 1, TipoHorarioIntervaloToStr(e.noInter->tpHor), descHor));
        g->AnexarFilho(Campo(tcxHora, "#086", "hIni", 8, 8, 1, hora(e.noInter->hIni), "Hora inicial"));
        g->AnexarFilho(Campo(tcxHora, "#087", "hFim", 8, 8, 1, hora(e.noInter->hFim), "Hora final"));
        no->AnexarFilho(std::move(g));
        break;
    }
    default: break;
    }
    return no;
}

void TCTeXmlWriter::EscreverObs(TDODaXmlNode& compl_, const TObsContCollection& lista, const char* tag,
                                const char* descricao)
{
    for (const TObsContCollectionItem* o : lista) {
        No obs = CriarElemento(UCTeW(tag));
        QString campo = o->xCampo;
        if (LimparTextoXml(campo)) Alerta("ZO5", "xCampo", "Identificação do Campo", "Conteúdo inválido");
        obs->DefinirAtributo(QStringLiteral("xCampo"), campo);
        if (campo.trimmed().size() > 20)
            Alerta("ZO5", "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
        else if (campo.trimmed().isEmpty())
            Alerta("ZO5", "xCampo", "Identificação do Campo", "Nenhum valor informado");
        obs->AnexarFilho(Campo(tcxTexto, "Z06", "xTexto", 1, 160, 1, o->xTexto, "Conteúdo do Campo"));
        compl_.AnexarFilho(std::move(obs));
    }
    Limite("F01", tag, descricao, lista.Count(), 10, "10");
}

// Issuer and parties -------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverEmit()
{
    TEmit& e = *CTe.emit;
    No no = CriarElemento(QStringLiteral("emit"));
    no->AnexarFilho(EscreverCNPJ(QStringLiteral("#098"), e.CNPJCPF, 1058, true));
    no->AnexarFilho(Campo(tcxTexto, "#099", "IE", 2, 14, 1, OnlyNumber(e.IE), "Inscrição Estadual"));
    if (OpcoesCTe().VerificarInscricoes && !IEValida(e.IE, e.enderEmit->UF))
        Alerta("#099", "IE", "Inscrição Estadual", "Conteúdo inválido");
    if (Versao300() && ModeloDF == TModeloCTe::moCTe)
        no->AnexarFilho(Campo(tcxTexto, "#100", "IEST", 2, 14, 0, OnlyNumber(e.IEST),
                              "Inscrição Estadual do Substituto tributário"));
    no->AnexarFilho(Campo(tcxTexto, "#101", "xNome", 2, 60, 1, e.xNome, "Razão social ou Nome"));
    no->AnexarFilho(Campo(tcxTexto, "#102", "xFant", 2, 60, 0, e.xFant, "Nome fantasia"));
    no->AnexarFilho(EscreverEnderEmit("enderEmit", *e.enderEmit, "C15"));
    if (ModeloDF != TModeloCTe::moGTVe)
        no->AnexarFilho(Campo(tcxTexto, "#103", "CRT", 1, 1, VersaoDF == TVersaoCTe::ve400 ? 1 : 0, CRTToStr(e.CRT),
                              "Código do Regime Tributário"));
    no->AnexarFilho(Campo(tcxTexto, "#104", "ISUFEmit", 8, 9, 0, e.ISUFEmit, "Inscrição do emitente da Suframa"));
    return no;
}

void TCTeXmlWriter::AjustarMunicipio(int& cMun, QString& xMun, QString& uf, int cPais)
{
    if (cPais != 1058) {
        cMun = 9999999;
        xMun = QStringLiteral("EXTERIOR");
        uf = QStringLiteral("EX");
    }
    if (!OpcoesCTe().NormatizarMunicipios) return;
    if (cMun == 0 && xMun != QStringLiteral("EXTERIOR")) {
        cMun = BuscarCodigoMunicipio(xMun, uf, OpcoesCTe().PathArquivoMunicipios);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        QString ufAchada;
        BuscarMunicipioPorCodigo(cMun, ufAchada, OpcoesCTe().PathArquivoMunicipios, xMun);
    }
}

void TCTeXmlWriter::EscreverLogradouro(TDODaXmlNode& no, const QString& xLgr, const QString& nro, const QString& xCpl,
                                       const QString& xBairro, int cMun, QString xMun, int CEP, QString uf, int cPais)
{
    AjustarMunicipio(cMun, xMun, uf, cPais);
    no.AnexarFilho(Campo(tcxTexto, "C05", "xLgr", 2, 60, 1, xLgr, "Logradouro"));
    no.AnexarFilho(Campo(tcxTexto, "C06", "nro", 1, 60, 1, AjustarNumeroEndereco(OpcoesCTe().CompletarNumeroEndereco, nro),
                         "Número do Logradouro"));
    no.AnexarFilho(Campo(tcxTexto, "C07", "xCpl", 1, 60, 0, xCpl, "Complemento"));
    no.AnexarFilho(Campo(tcxTexto, "C08", "xBairro", 2, 60, 1, xBairro, "Bairro"));
    no.AnexarFilho(Campo(tcxInteiro, "C09", "cMun", 7, 7, 1, cMun, "Código IBGE do município"));
    if (!CodigoMunicipioValido(cMun)) Alerta("C09", "cMun", "Código IBGE do município", "Conteúdo inválido");
    no.AnexarFilho(Campo(tcxTexto, "C10", "xMun", 2, 60, 1, xMun, "Nome do município"));
    no.AnexarFilho(Campo(tcxInteiro, "C12", "CEP", 8, 8, 1, CEP, "CEP"));
    no.AnexarFilho(Campo(tcxTexto, "C11", "UF", 2, 2, 1, uf, "Sigla da UF"));
    ConferirUF(uf, "C11", "UF", "Sigla da UF");
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverEnderEmit(const char* nome, TEnderEmit& e, const char* idFone)
{
    No no = CriarElemento(UCTeW(nome));
    EscreverLogradouro(*no, e.xLgr, e.nro, e.xCpl, e.xBairro, e.cMun, e.xMun, e.CEP, e.UF, 1058);
    no->AnexarFilho(Campo(tcxTexto, idFone, "fone", 7, 12, 0, OnlyNumber(e.fone), "Telefone"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverEndereco(const QString& nome, TEndereco& e)
{
    No no = CriarElemento(nome);
    EscreverLogradouro(*no, e.xLgr, e.nro, e.xCpl, e.xBairro, e.cMun, e.xMun, e.CEP, e.UF, e.cPais);
    no->AnexarFilho(Campo(tcxInteiro, "C13", "cPais", 4, 4, 0, e.cPais, "Código do País"));
    no->AnexarFilho(Campo(tcxTexto, "C15", "xPais", 2, 60, 0, e.xPais, "Nome do País"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverIE(const QString& ie, const QString& uf)
{
    No no;
    if (ie.trimmed() == QStringLiteral("ISENTO"))
        no = Campo(tcxTexto, "#041", "IE", 0, 14, 1, ie, "Inscrição Estadual");
    else
        no = Campo(tcxTexto, "#041", "IE", 0, 14, 0, OnlyNumber(ie), "Inscrição Estadual");
    if (OpcoesCTe().VerificarInscricoes && !IEValida(ie, uf)) Alerta("#041", "IE", "Inscrição Estadual", "Conteúdo inválido");
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverParte(const char* nome, QString cnpjcpf, const QString& ie,
                                               const QString& xNome, const QString* xFant, const QString& fone,
                                               const QString* isuf, const char* nomeEndereco, TEndereco& e,
                                               const QString& email)
{
    if (cnpjcpf.trimmed().isEmpty() && xNome.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(UCTeW(nome));
    if (e.cPais == 0) e.cPais = 1058;
    if (e.cPais == 1058)
        no->AnexarFilho(CNPJCPF("#039", "#040", cnpjcpf));
    else
        no->AnexarFilho(Campo(tcxTexto, "#039", "CNPJ", 14, 14, 1, QStringLiteral("00000000000000"), "CNPJ(MF)"));
    no->AnexarFilho(EscreverIE(ie, e.UF));
    QString nomeEscrito = xNome;
    if (CTe.ide->tpAmb == TDODaTipoAmbiente::taHomologacao)
        nomeEscrito = VersaoDF == TVersaoCTe::ve400
                          ? QStringLiteral("CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                          : QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    no->AnexarFilho(Campo(tcxTexto, "#042", "xNome", 2, 60, 1, nomeEscrito, "Razão social ou Nome"));
    if (xFant) no->AnexarFilho(Campo(tcxTexto, "#117", "xFant", 2, 60, 0, *xFant, "Nome fantasia"));
    no->AnexarFilho(Campo(tcxTexto, "#044", "fone", 7, 12, 0, OnlyNumber(fone), "Telefone"));
    if (isuf) {
        no->AnexarFilho(Campo(tcxTexto, "#184", "ISUF", 8, 9, 0, *isuf, "Inscrição na SUFRAMA"));
        if (OpcoesCTe().VerificarInscricoes && !isuf->trimmed().isEmpty() && !InscricaoSuframaValida(*isuf))
            Alerta("#184", "ISUF", "Inscrição na SUFRAMA", "Conteúdo inválido");
    }
    no->AnexarFilho(EscreverEndereco(UCTeW(nomeEndereco), e));
    no->AnexarFilho(Campo(tcxTexto, "#056", "email", 1, 60, 0, email, "Endereço de E-mail"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverTomaOS()
{
    TToma& t = *CTe.toma;
    if (t.IE.trimmed().isEmpty() && t.xNome.trimmed().isEmpty()) return nullptr;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    No no = CriarElemento(QStringLiteral("toma"));
    if (simp) {
        no->AnexarFilho(Campo(tcxTexto, "#036", "toma", 1, 1, 1, TomadorToStr(t.toma), "Tomador do Serviço"));
        no->AnexarFilho(Campo(tcxTexto, "#037", "indIEToma", 1, 1, 1, IndIEDestToStr(t.indIEToma),
                              "Indicador de I.E. do tomador"));
    }
    if (t.enderToma->cPais == 0) t.enderToma->cPais = 1058;
    if (t.enderToma->cPais == 1058)
        no->AnexarFilho(CNPJCPF("#064", "#065", t.CNPJCPF));
    else
        no->AnexarFilho(Campo(tcxTexto, "#064", "CNPJ", 14, 14, 1, QStringLiteral("00000000000000"), "CNPJ(MF)"));
    no->AnexarFilho(EscreverIE(t.IE, t.enderToma->UF));
    const bool homologacao = simp && CTe.ide->tpAmb == TDODaTipoAmbiente::taHomologacao;
    no->AnexarFilho(Campo(tcxTexto, "#068", "xNome", 2, 60, 1,
                          homologacao ? QStringLiteral("CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL") : t.xNome,
                          "Razão social ou Nome"));
    no->AnexarFilho(Campo(tcxTexto, "#069", "xFant", 2, 60, 0, t.xFant, "Nome fantasia"));
    no->AnexarFilho(Campo(tcxTexto, "#070", "fone", 7, 12, 0, OnlyNumber(t.fone), "Telefone"));
    no->AnexarFilho(EscreverEndereco(QStringLiteral("enderToma"), *t.enderToma));
    no->AnexarFilho(Campo(tcxTexto, "#082", "email", 1, 60, 0, t.email, "Endereço de E-mail"));
    return no;
}

// Values, totals, downloaders, technical responsible ------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverVPrest()
{
    const TVPrest& v = *CTe.vPrest;
    No no = CriarElemento(QStringLiteral("vPrest"));
    no->AnexarFilho(Valor(tcxDecimal2, "#209", "vTPrest", 1, 15, 1, v.vTPrest, "Valor total da prestação do serviço"));
    no->AnexarFilho(Valor(tcxDecimal2, "#210", "vRec", 1, 15, 1, v.vRec, "Valor a Receber"));
    Anexar(*no, EscreverComp(*v.Comp));
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverComp(const TCompCollection& comp)
{
    Nos nos;
    for (const TCompCollectionItem* c : comp) {
        if (c->xNome.trimmed().isEmpty() || c->vComp == Currency()) continue;
        No no = CriarElemento(QStringLiteral("Comp"));
        no->AnexarFilho(Campo(tcxTexto, "#212", "xNome", 1, 15, 1, c->xNome, "Nome do Componente"));
        no->AnexarFilho(Valor(tcxDecimal2, "#213", "vComp", 1, 15, 1, c->vComp, "Valor do Componente"));
        nos.push_back(std::move(no));
    }
    Limite("#211", "Comp", "", comp.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverTotal()
{
    const Ttotal& t = *CTe.total;
    No no = CriarElemento(QStringLiteral("total"));
    no->AnexarFilho(Valor(tcxDecimal2, "#209", "vTPrest", 1, 15, 1, t.vTPrest, "Valor total da prestação do serviço"));
    no->AnexarFilho(Valor(tcxDecimal2, "#210", "vTRec", 1, 15, 1, t.vTRec, "Valor a Receber"));
    if (VersaoDF == TVersaoCTe::ve400)
        no->AnexarFilho(Campo(tcxDecimal2, "#250", "vTotDFe", 1, 15, 0, CTe.imp->vTotDFe, "Valor total do documento fiscal"));
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverAutXML()
{
    Nos nos;
    for (const TautXMLCollectionItem* a : *CTe.autXML) {
        No no = CriarElemento(QStringLiteral("autXML"));
        no->AnexarFilho(CNPJCPF("F02", "F03", a->CNPJCPF));
        nos.push_back(std::move(no));
    }
    Limite("F01", "autXML", "", CTe.autXML->Count(), 10, "10");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfRespTec()
{
    const TinfRespTec& r = *CTe.infRespTec;
    if (r.CNPJ.isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("infRespTec"));
    no->AnexarFilho(EscreverCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true));
    no->AnexarFilho(Campo(tcxTexto, "#083", "xContato", 2, 60, 1, r.xContato, "Nome da pessoa a ser contatada"));
    no->AnexarFilho(Campo(tcxTexto, "#084", "email", 6, 60, 1, r.email, "Endereço de E-mail"));
    no->AnexarFilho(Campo(tcxTexto, "#085", "fone", 7, 12, 1, r.fone, "Telefone"));
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        no->AnexarFilho(Campo(tcxInteiro, "#086", "idCSRT", 3, 3, 1, IdCSRT,
                              "Identificador do código de segurança do responsável técnico"));
        no->AnexarFilho(Campo(tcxTexto, "#087", "hashCSRT", 28, 28, 1, HashResponsavelTecnico(CSRT, ChaveCTe),
                              "Hash do token do código de segurança do responsável técnico"));
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverProtCTe()
{
    const TProcCTe& p = *CTe.procCTe;
    No prot = CriarElemento(QStringLiteral("protCTe"));
    prot->DefinirAtributo(QStringLiteral("versao"), VersaoTextoCTeW(CTe.infCte->versao));
    TDODaXmlNode* inf = prot->AdicionarFilho(QStringLiteral("infProt"));
    auto elemento = [&](const char* nome, const QString& texto) {
        inf->AdicionarFilho(UCTeW(nome))->SetConteudo(texto);
    };
    elemento("tpAmb", TipoAmbienteToStr(p.tpAmb));
    elemento("verAplic", p.verAplic);
    elemento("chCTe", p.chDFe);
    elemento("dhRecbto", TextoFuso(p.dhRecbto));
    elemento("nProt", p.nProt);
    elemento("digVal", p.digVal);
    elemento("cStat", QString::number(p.cStat));
    elemento("xMotivo", p.xMotivo);
    return prot;
}

// Taxes --------------------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverImp()
{
    const TImp& imp = *CTe.imp;
    const TIde& ide = *CTe.ide;
    No no = CriarElemento(QStringLiteral("imp"));
    no->AnexarFilho(EscreverICMS());
    no->AnexarFilho(Valor(tcxDecimal2, "#250", "vTotTrib", 1, 15, 0, imp.vTotTrib, "Valor do Componente"));
    no->AnexarFilho(Campo(tcxTexto, "#251", "infAdFisco", 1, 2000, 0, imp.infAdFisco,
                          "Informações adicionais de interesse do Fisco"));
    const TICMSUFFim& u = *imp.ICMSUFFim;
    const bool temUFFim = u.vBCUFFim != Currency() || u.pFCPUFFim != Currency() ||
                          u.pICMSUFFim != Currency() || u.vFCPUFFim != Currency() || u.vICMSUFFim != Currency() ||
                          u.vICMSUFIni != Currency() ||
                          (ide.UFIni != ide.UFFim && ide.indIEToma == TindIEDest::inNaoContribuinte);
    if (temUFFim) no->AnexarFilho(EscreverICMSUFFim());
    if (Versao300() && ModeloDF == TModeloCTe::moCTeOS) no->AnexarFilho(EscreverInfTribFed());
    const TIBSCBS& ibs = *imp.IBSCBS;
    if (VersaoDF == TVersaoCTe::ve400 && ibs.CST != TCSTIBSCBS::cstNenhum && !ibs.cClassTrib.isEmpty()) {
        no->AnexarFilho(EscreverIBSCBS());
        if (ModeloDF == TModeloCTe::moCTe || ModeloDF == TModeloCTe::moCTeOS)
            no->AnexarFilho(Campo(tcxDecimal2, "#250", "vTotDFe", 1, 15, 1, imp.vTotDFe, "Valor total do documento fiscal"));
    }
    return no;
}

void TCTeXmlWriter::EscreverDeson(TDODaXmlNode& no, const Currency& vICMSDeson, const QString& cBenef)
{
    if (!PositivoCTeW(vICMSDeson)) return;
    no.AnexarFilho(Valor(tcxDecimal2, "#227", "vICMSDeson", 1, 15, 1, vICMSDeson, "Valor de ICMS de Desoneração"));
    no.AnexarFilho(Campo(tcxTexto, "#228", "cBenef", 8, 10, 1, cBenef, "Código do Benefício Fiscal"));
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverICMS()
{
    const TICMS& icms = *CTe.imp->ICMS;
    const char* descCST = "Código da situação tributária ";
    No no = CriarElemento(QStringLiteral("ICMS"));
    using enum TCSTIcms;
    switch (icms.SituTrib) {
    case cst00: {
        const TCST00& g = *icms.ICMS00;
        No grupo = CriarElemento(QStringLiteral("ICMS00"));
        grupo->AnexarFilho(Campo(tcxTexto, "#217", "CST", 2, 2, 1, CSTIcmsToStr(g.CST), descCST));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#218", "vBC", 1, 15, 1, g.vBC, "Valor da BC do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#219", "pICMS", 1, 5, 1, g.pICMS, "Alíquota do imposto"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#220", "vICMS", 1, 15, 1, g.vICMS, "Valor do ICMS"));
        no->AnexarFilho(std::move(grupo));
        break;
    }
    case cst20: {
        const TCST20& g = *icms.ICMS20;
        No grupo = CriarElemento(QStringLiteral("ICMS20"));
        grupo->AnexarFilho(Campo(tcxTexto, "#217", "CST", 2, 2, 1, CSTIcmsToStr(g.CST), descCST));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#223", "pRedBC", 1, 5, 1, g.pRedBC, "Percentual da Redução de BC"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#224", "vBC", 1, 15, 1, g.vBC, "Valor da BC do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#225", "pICMS", 1, 5, 1, g.pICMS, "Alíquota do imposto"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#226", "vICMS", 1, 15, 1, g.vICMS, "Valor do ICMS"));
        EscreverDeson(*grupo, g.vICMSDeson, g.cBenef);
        no->AnexarFilho(std::move(grupo));
        break;
    }
    case cst40:
    case cst41:
    case cst51: {
        const TCST45& g = *icms.ICMS45;
        No grupo = CriarElemento(QStringLiteral("ICMS45"));
        grupo->AnexarFilho(Campo(tcxTexto, "#228", "CST", 2, 2, 1, CSTIcmsToStr(g.CST), descCST));
        EscreverDeson(*grupo, g.vICMSDeson, g.cBenef);
        no->AnexarFilho(std::move(grupo));
        break;
    }
    case cst60: {
        const TCST60& g = *icms.ICMS60;
        No grupo = CriarElemento(QStringLiteral("ICMS60"));
        grupo->AnexarFilho(Campo(tcxTexto, "#230", "CST", 2, 2, 1, CSTIcmsToStr(g.CST), descCST));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#231", "vBCSTRet", 1, 15, 1, g.vBCSTRet, "Valor da BC do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#232", "vICMSSTRet", 1, 15, 1, g.vICMSSTRet, "Valor do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#233", "pICMSSTRet", 1, 5, 1, g.pICMSSTRet, "Alíquota do imposto"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#234", "vCred", 1, 15, 0, g.vCred, "Valor do Crédito outorgado/presumido"));
        EscreverDeson(*grupo, g.vICMSDeson, g.cBenef);
        no->AnexarFilho(std::move(grupo));
        break;
    }
    case cst90: {
        const TCST90& g = *icms.ICMS90;
        No grupo = CriarElemento(QStringLiteral("ICMS90"));
        grupo->AnexarFilho(Campo(tcxTexto, "#236", "CST", 2, 2, 1, CSTIcmsToStr(g.CST), descCST));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#237", "pRedBC", 1, 5, 0, g.pRedBC, "Percentual da Redução de BC"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#238", "vBC", 1, 15, 1, g.vBC, "Valor da BC do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#239", "pICMS", 1, 5, 1, g.pICMS, "Alíquota do imposto"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#240", "vICMS", 1, 15, 1, g.vICMS, "Valor do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#241", "vCred", 1, 15, 0, g.vCred, "Valor do Crédito outorgado/presumido"));
        EscreverDeson(*grupo, g.vICMSDeson, g.cBenef);
        no->AnexarFilho(std::move(grupo));
        break;
    }
    case cstICMSOutraUF: {
        const TICMSOutraUF& g = *icms.ICMSOutraUF;
        No grupo = CriarElemento(QStringLiteral("ICMSOutraUF"));
        grupo->AnexarFilho(Campo(tcxTexto, "#243", "CST", 2, 2, 1, CSTIcmsToStr(g.CST), descCST));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#244", "pRedBCOutraUF", 1, 5, 0, g.pRedBCOutraUF, "Percentual da Redução de BC"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#245", "vBCOutraUF", 1, 15, 1, g.vBCOutraUF, "Valor da BC do ICMS"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#246", "pICMSOutraUF", 1, 5, 1, g.pICMSOutraUF, "Alíquota do imposto"));
        grupo->AnexarFilho(Valor(tcxDecimal2, "#247", "vICMSOutraUF", 1, 15, 1, g.vICMSOutraUF, "Valor do ICMS"));
        EscreverDeson(*grupo, g.vICMSDeson, g.cBenef);
        no->AnexarFilho(std::move(grupo));
        break;
    }
    case cstICMSSN: {
        No grupo = CriarElemento(QStringLiteral("ICMSSN"));
        if (Versao300()) grupo->AnexarFilho(Campo(tcxTexto, "#248", "CST", 2, 2, 1, QStringLiteral("90"), descCST));
        grupo->AnexarFilho(Campo(tcxInteiro, "#249", "indSN", 1, 1, 1, icms.ICMSSN->indSN, "Indicador de Simples Nacional"));
        no->AnexarFilho(std::move(grupo));
        break;
    }
    default: break;
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverICMSUFFim()
{
    const TICMSUFFim& u = *CTe.imp->ICMSUFFim;
    No no = CriarElemento(QStringLiteral("ICMSUFFim"));
    no->AnexarFilho(Valor(tcxDecimal2, "#244", "vBCUFFim", 1, 15, 1, u.vBCUFFim, "Valor da BC do ICMS"));
    no->AnexarFilho(Valor(tcxDecimal2, "#245", "pFCPUFFim", 1, 5, 1, u.pFCPUFFim, "Alíquota do imposto"));
    no->AnexarFilho(Valor(tcxDecimal2, "#246", "pICMSUFFim", 1, 5, 1, u.pICMSUFFim, "Alíquota do imposto"));
    no->AnexarFilho(Valor(tcxDecimal2, "#247", "pICMSInter", 1, 5, 1, u.pICMSInter, "Alíquota do imposto"));
    no->AnexarFilho(Valor(tcxDecimal2, "#247", "vFCPUFFim", 1, 15, 1, u.vFCPUFFim, "Valor do ICMS"));
    no->AnexarFilho(Valor(tcxDecimal2, "#247", "vICMSUFFim", 1, 15, 1, u.vICMSUFFim, "Valor do ICMS"));
    no->AnexarFilho(Valor(tcxDecimal2, "#247", "vICMSUFIni", 1, 15, 1, u.vICMSUFIni, "Valor do ICMS"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfTribFed()
{
    const TinfTribFed& t = *CTe.imp->infTribFed;
    const TToma& toma = *CTe.toma;
    const auto tpServ = CTe.ide->tpServ;
    const bool inssObrigatorio =
        (OnlyAlphaNum(toma.CNPJCPF.trimmed()).size() == 14 || toma.enderToma->cPais != 1058) &&
        (tpServ == TdcteTipoServico::tsTranspPessoas || tpServ == TdcteTipoServico::tsExcessoBagagem);
    if (!(PositivoCTeW(t.vPIS) || PositivoCTeW(t.vCOFINS) || PositivoCTeW(t.vIR) || PositivoCTeW(t.vINSS) ||
          inssObrigatorio || PositivoCTeW(t.vCSLL)))
        return nullptr;
    No no = CriarElemento(QStringLiteral("infTribFed"));
    no->AnexarFilho(Valor(tcxDecimal2, "#244", "vPIS", 1, 15, 0, t.vPIS, "Valor do PIS"));
    no->AnexarFilho(Valor(tcxDecimal2, "#244", "vCOFINS", 1, 15, 0, t.vCOFINS, "Valor do COFINS"));
    no->AnexarFilho(Valor(tcxDecimal2, "#244", "vIR", 1, 15, 0, t.vIR, "Valor do IR"));
    no->AnexarFilho(Valor(tcxDecimal2, "#244", "vINSS", 1, 15, inssObrigatorio ? 1 : 0, t.vINSS, "Valor do INSS"));
    no->AnexarFilho(Valor(tcxDecimal2, "#244", "vCSLL", 1, 15, 0, t.vCSLL, "Valor do CSLL"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverIBSCBS()
{
    const TIBSCBS& g = *CTe.imp->IBSCBS;
    No no = CriarElemento(QStringLiteral("IBSCBS"));
    no->AnexarFilho(Campo(tcxTexto, "#1", "CST", 3, 3, 1, CSTIBSCBSToStr(g.CST), "Código da situação tributária "));
    no->AnexarFilho(Campo(tcxTexto, "#2", "cClassTrib", 6, 6, 1, g.cClassTrib,
                          "Código de Classificação Tributária do IBS e CBS"));
    if (g.indDoacao == TIndicadorEx::tieSim)
        no->AnexarFilho(Campo(tcxTexto, "#3", "indDoacao", 1, 1, 0, QStringLiteral("1"), "Informar quando doação"));
    using enum TCSTIBSCBS;
    const bool grupo = g.CST == cst000 || g.CST == cst200 || (ModeloDF == TModeloCTe::moCTeOS && g.CST == cst222);
    if (grupo) no->AnexarFilho(GerarGIBSCBS(*g.gIBSCBS));
    if (g.gEstornoCred->vIBSEstCred > 0 || g.gEstornoCred->vCBSEstCred > 0)
        no->AnexarFilho(GerarGEstornoCred(*g.gEstornoCred));
    return no;
}

} // namespace doda::cte
