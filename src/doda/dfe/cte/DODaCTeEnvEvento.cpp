#include "doda/dfe/cte/DODaCTeEnvEvento.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeDocumentoComum.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/cte/DODaCTeRetornos.h"

namespace doda::cte {

namespace {

const QString kCTeEventoNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");

QString CTeEventoU(const char* texto) { return QString::fromUtf8(texto); }

struct TCTeEventoTipo {
    TDODaTipoEvento tipo;
    const char* descricao;
    const char* grupo;
    TSchemaCTe schema;
};

// The kinds this system writes, with their group and schema, then those with a description only.
const TCTeEventoTipo kCTeEventoTipos[] = {
    {TDODaTipoEvento::teCCe, "Carta de Correcao", "evCCeCTe", TSchemaCTe::schevCCeCTe},
    {TDODaTipoEvento::teCancelamento, "Cancelamento", "evCancCTe", TSchemaCTe::schevCancCTe},
    {TDODaTipoEvento::teEPEC, "EPEC", "evEPECCTe", TSchemaCTe::schevEPECCTe},
    {TDODaTipoEvento::teMultiModal, "Registro Multimodal", "evRegMultimodal", TSchemaCTe::schevRegMultimodal},
    {TDODaTipoEvento::tePrestDesacordo, "Prestacao do Servico em Desacordo", "evPrestDesacordo",
     TSchemaCTe::schevPrestDesacordo},
    {TDODaTipoEvento::teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo", "evCancPrestDesacordo",
     TSchemaCTe::schevCancPrestDesacordo},
    {TDODaTipoEvento::teGTV, "Informacoes da GTV", "evGTV", TSchemaCTe::schevGTV},
    {TDODaTipoEvento::teComprEntrega, "Comprovante de Entrega do CT-e", "evCECTe", TSchemaCTe::schevCECTe},
    {TDODaTipoEvento::teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e", "evCancCECTe",
     TSchemaCTe::schevCancCECTe},
    {TDODaTipoEvento::teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e", "evIECTe", TSchemaCTe::schevIECTe},
    {TDODaTipoEvento::teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e", "evCancIECTe",
     TSchemaCTe::schevCancIECTe},
    {TDODaTipoEvento::teVinculoPgto, "Vinculacao do Pagamento", "evVincPgto", TSchemaCTe::schevVincPgto},
    {TDODaTipoEvento::teCancVinculoPgto, "Cancelamento da vinculacao do pagamento", "evCancVincPgto",
     TSchemaCTe::schevCancVincPgto},
    {TDODaTipoEvento::teMDFeAutorizado2, "MDF-e Autorizado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teMDFeCancelado2, "MDF-e Cancelado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teManifDestConfirmacao, "Confirmacao da Operacao", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teManifDestCiencia, "Ciencia da Operacao", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teManifDestDesconhecimento, "Desconhecimento da Operacao", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teManifDestOperNaoRealizada, "Operacao nao Realizada", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teEncerramento, "Encerramento", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teInclusaoCondutor, "Inclusao Condutor", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teRegistroPassagem, "Registro de Passagem", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teRegistroPassagemBRId, "Registro de Passagem BRId", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teEPECNFe, "EPEC", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teRegistroCTe, "CT-e Autorizado para NF-e", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teCTeCancelado, "CT-e Cancelado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teMDFeCancelado, "MDF-e Cancelado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teVistoriaSuframa, "Vistoria SUFRAMA", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teCTeAutorizado, "CT-e Autorizado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teMDFeAutorizado, "MDF-e Autorizado", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teAutCteComplementar, "Autorizado CTe Complementar", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teCancCteComplementar, "Cancelado CTe Complementar", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teCTeSubstituicao, "CTe de Substituicao", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teCTeAnulacao, "CTe de Anulacao", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teLiberacaoEPEC, "Liberacao de EPEC", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teAutorizadoRedespacho, "Autorizado Redespacho", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teAutorizadoSubcontratacao, "Autorizado Subcontratacao", "", TSchemaCTe::schErro},
    {TDODaTipoEvento::teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal", "", TSchemaCTe::schErro},
};

const TCTeEventoTipo* CTeEventoTipo(TDODaTipoEvento tipo)
{
    for (const TCTeEventoTipo& t : kCTeEventoTipos)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

const char kCTeCondUso[] =
    "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
    "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de "
    "servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
    "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a correcao "
    "de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do destinatario;III - a data de "
    "emissao ou de saida.";

} // namespace

QString DescricaoEventoCTe(TDODaTipoEvento tipo)
{
    const TCTeEventoTipo* t = CTeEventoTipo(tipo);
    return t ? CTeEventoU(t->descricao) : QString();
}

QString GrupoEventoCTe(TDODaTipoEvento tipo)
{
    const TCTeEventoTipo* t = CTeEventoTipo(tipo);
    return t ? CTeEventoU(t->grupo) : QString();
}

TSchemaCTe SchemaEventoCTe(TDODaTipoEvento tipo)
{
    const TCTeEventoTipo* t = CTeEventoTipo(tipo);
    return t ? t->schema : TSchemaCTe::schErro;
}

void TDetEvento::SetxCondUso(const QString&) { FxCondUso = CTeEventoU(kCTeCondUso); }

void CopiarDetEvento(const TDetEvento& o, TDetEvento& d)
{
    d.descEvento = o.descEvento;
    d.nProt = o.nProt;
    d.xJust = o.xJust;
    d.xObs = o.xObs;
    d.vICMS = o.vICMS;
    d.vICMSST = o.vICMSST;
    d.vTPrest = o.vTPrest;
    d.vCarga = o.vCarga;
    d.toma = o.toma;
    d.UF = o.UF;
    d.CNPJCPF = o.CNPJCPF;
    d.IE = o.IE;
    d.modal = o.modal;
    d.UFIni = o.UFIni;
    d.UFFim = o.UFFim;
    d.tpCTe = o.tpCTe;
    d.dhEmi = o.dhEmi;
    d.xRegistro = o.xRegistro;
    d.nDoc = o.nDoc;
    d.dhEntrega = o.dhEntrega;
    d.xNome = o.xNome;
    d.latitude = o.latitude;
    d.longitude = o.longitude;
    d.hashEntrega = o.hashEntrega;
    d.dhHashEntrega = o.dhHashEntrega;
    d.nProtCE = o.nProtCE;
    d.dhTentativaEntrega = o.dhTentativaEntrega;
    d.nTentativa = o.nTentativa;
    d.tpMotivo = o.tpMotivo;
    d.xJustMotivo = o.xJustMotivo;
    d.hashTentativaEntrega = o.hashTentativaEntrega;
    d.dhHashTentativaEntrega = o.dhHashTentativaEntrega;
    d.nProtIE = o.nProtIE;
    d.nProtVincPgto = o.nProtVincPgto;
    d.SetxCondUso();
    *d.pgto = *o.pgto;
    d.pgto->CNPJReceb = OnlyAlphaNum(o.pgto->CNPJReceb);
    d.pgto->CNPJBasePSP = OnlyAlphaNum(o.pgto->CNPJBasePSP);
    for (const TInfCorrecaoCollectionItem* c : *o.infCorrecao) *d.infCorrecao->New() = *c;
    for (const TInfGTVCollectionItem* g : *o.infGTV) {
        TInfGTVCollectionItem* n = d.infGTV->New();
        n->nDoc = g->nDoc;
        n->id = g->id;
        n->serie = g->serie;
        n->subserie = g->subserie;
        n->dEmi = g->dEmi;
        n->nDV = g->nDV;
        n->qCarga = g->qCarga;
        for (const TInfEspecieCollectionItem* e : *g->infEspecie) *n->infEspecie->New() = *e;
        *n->rem = *g->rem;
        *n->dest = *g->dest;
        n->placa = g->placa;
        n->UF = g->UF;
        n->RNTRC = g->RNTRC;
    }
    for (const TInfEntregaCollectionItem* e : *o.infEntrega) *d.infEntrega->New() = *e;
}

int TInfEvento::GetcOrgao() const
{
    if (FcOrgao != 0) return FcOrgao;
    bool ok = false;
    const int v = chCTe.left(2).toInt(&ok);
    return ok ? v : 0;
}

QString TInfEvento::TipoEvento() const { return TipoEventoToStr(tpEvento); }

QString TInfEvento::GetDescEvento() const { return DescricaoEventoCTe(tpEvento); }

// TEventoCTe --------------------------------------------------------------------------------------

TEventoCTe::TEventoCTe() { Opcoes(); }

std::unique_ptr<TDODaXmlWriterOptions> TEventoCTe::CriarOpcoes() { return std::make_unique<TDODaXmlWriterOptions>(); }

TEventoCTe::No TEventoCTe::Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc,
                                 const QVariant& valor, const char* descricao)
{
    return EscreverCampo(tipo, CTeEventoU(id), CTeEventoU(tag), static_cast<qint16>(min), static_cast<qint16>(max),
                         static_cast<qint16>(oc), valor, CTeEventoU(descricao));
}

void TEventoCTe::Limite(const char* tag, int quantidade, int maximo)
{
    if (quantidade > maximo)
        RegistrarAlerta(QStringLiteral("#1"), CTeEventoU(tag), QString(),
                        CTeEventoU("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(maximo));
}

QString TEventoCTe::DataHoraUF(const QDateTime& d, const QString& uf) const
{
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + GetUTC(uf, d);
}

bool TEventoCTe::MontarDocumento()
{
    bool ok = false;
    VersaoDF = StrToVersaoCTe(ok, Versao);
    ListaDeAlertas.clear();
    Documento().Limpar();
    No raiz = CriarElemento(QStringLiteral("eventoCTe"), kCTeEventoNamespace);
    raiz->DefinirAtributo(QStringLiteral("versao"), Versao);
    TDODaXmlNode* no = Documento().SetRaiz(std::move(raiz));
    TInfEventoCollectionItem* item = Evento->GetItem(0);
    no->AnexarFilho(GerarInfEvento(*item->InfEvento));
    if (!item->signature->URI.isEmpty()) no->AnexarFilho(CriarNoAssinatura(*item->signature));
    Xml = ChangeLineBreak(Documento().GetTextoXml(), QString());
    return true;
}

TEventoCTe::No TEventoCTe::GerarInfEvento(TInfEvento& ev)
{
    const QString chave = ChaveSemPrefixo(ev.chCTe);
    const int digitos = VersaoDF == TVersaoCTe::ve400 ? 3 : 2;
    ev.Id = QStringLiteral("ID") + ev.TipoEvento() + chave + QStringLiteral("%1").arg(ev.nSeqEvento, digitos, 10, QLatin1Char('0'));
    if (ev.Id.size() < 54) RegistrarAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(), CTeEventoU("ID de Evento inválido"));
    No inf = CriarElemento(QStringLiteral("infEvento"));
    inf->DefinirAtributo(QStringLiteral("Id"), ev.Id);
    const int orgao = ev.GetcOrgao();
    inf->AnexarFilho(Campo(tcxInteiro, "HP08", "cOrgao", 1, 2, 1, orgao));
    inf->AnexarFilho(Campo(tcxTexto, "HP09", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ev.tpAmb), "Identificação do Ambiente"));
    QString autor = OnlyCPFCNPJAlphaNum(ev.CNPJ);
    if (autor.isEmpty()) autor = CNPJCPFDaChave(chave);
    if (autor.size() == 14) {
        inf->AnexarFilho(Campo(tcxTexto, "HP10", "CNPJ", 14, 14, 1, autor, "CNPJ(MF)"));
        if (!CNPJValido(autor)) RegistrarAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), CTeEventoU("Conteúdo inválido"));
    } else {
        inf->AnexarFilho(Campo(tcxTexto, "HP11", "CPF", 11, 11, 1, autor, "CPF"));
        if (!CPFValido(autor)) RegistrarAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"), QStringLiteral("CPF"), CTeEventoU("Conteúdo inválido"));
    }
    inf->AnexarFilho(Campo(tcxTexto, "HP12", "chCTe", 44, 44, 1, ev.chCTe, "Chave do CT-e"));
    if (!ChaveAcessoValida(ev.chCTe))
        RegistrarAlerta(QStringLiteral("HP12"), QStringLiteral("chCTe"), QString(), CTeEventoU("Chave de CT-e inválida"));
    inf->AnexarFilho(Campo(tcxTexto, "HP13", "dhEvento", 1, 50, 1, DataHoraUF(ev.dhEvento, CodigoUFparaUF(orgao))));
    inf->AnexarFilho(Campo(tcxInteiro, "HP14", "tpEvento", 6, 6, 1, ev.TipoEvento().toInt()));
    inf->AnexarFilho(Campo(tcxInteiro, "HP15", "nSeqEvento", 1, 2, 1, ev.nSeqEvento));
    inf->AnexarFilho(GerarDetEvento(ev));
    return inf;
}

void TEventoCTe::GerarIE(TDODaXmlNode& pai, const char* id, const QString& ie, const QString& uf)
{
    if (ie.isEmpty()) return;
    const bool isento = ie.trimmed() == u"ISENTO";
    pai.AnexarFilho(Campo(tcxTexto, id, "IE", 0, 14, 0, isento ? ie : OnlyNumber(ie)));
    if (!isento && !IEValida(ie, uf))
        RegistrarAlerta(CTeEventoU(id), QStringLiteral("IE"), QString(), CTeEventoU("Conteúdo inválido"));
}

TEventoCTe::No TEventoCTe::GerarRemDest(const char* nome, const TInfRemDest& p, const char* idCNPJ, const char* idCPF,
                                        const char* idIE, const char* idUF, const char* idNome)
{
    No no = CriarElemento(CTeEventoU(nome));
    no->AnexarFilho(EscreverCNPJCPF(CTeEventoU(idCNPJ), CTeEventoU(idCPF), p.CNPJCPF));
    GerarIE(*no, idIE, p.IE, p.UF);
    no->AnexarFilho(Campo(tcxTexto, idUF, "UF", 2, 2, 1, p.UF));
    no->AnexarFilho(Campo(tcxTexto, idNome, "xNome", 2, 60, 1, p.xNome));
    return no;
}

void TEventoCTe::GerarInfEntrega(TDODaXmlNode& g, const TDetEvento& d)
{
    for (const TInfEntregaCollectionItem* e : *d.infEntrega) {
        TDODaXmlNode* i = g.AnexarFilho(CriarElemento(QStringLiteral("infEntrega")));
        i->AnexarFilho(Campo(tcxTexto, "EP12", "chNFe", 44, 44, 1, e->chNFe));
    }
    Limite("infEntrega", d.infEntrega->Count(), 2000);
}

TEventoCTe::No TEventoCTe::GerarDetEvento(const TInfEvento& ev)
{
    const TDetEvento& d = *ev.detEvento;
    No det = CriarElemento(QStringLiteral("detEvento"));
    det->DefinirAtributo(QStringLiteral("versaoEvento"), Versao);
    const QString grupo = GrupoEventoCTe(ev.tpEvento);
    if (grupo.isEmpty()) return det;
    TDODaXmlNode* g = det->AnexarFilho(CriarElemento(grupo));
    const char* idDesc = "EP02";
    if (ev.tpEvento == TDODaTipoEvento::teCCe || ev.tpEvento == TDODaTipoEvento::teMultiModal) idDesc = "HP19";
    if (ev.tpEvento == TDODaTipoEvento::teCancComprEntrega || ev.tpEvento == TDODaTipoEvento::teCancInsucessoEntregaCTe)
        idDesc = "IP02";
    g->AnexarFilho(Campo(tcxTexto, idDesc, "descEvento", 4, 60, 1, ev.GetDescEvento()));
    auto texto = [&](const char* id, const char* tag, int min, int max, int oc, const QVariant& v) {
        g->AnexarFilho(Campo(tcxTexto, id, tag, min, max, oc, v));
    };
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCCe:
        for (const TInfCorrecaoCollectionItem* c : *d.infCorrecao) {
            TDODaXmlNode* i = g->AnexarFilho(CriarElemento(QStringLiteral("infCorrecao")));
            i->AnexarFilho(Campo(tcxTexto, "EP04", "grupoAlterado", 1, 20, 1, c->grupoAlterado));
            i->AnexarFilho(Campo(tcxTexto, "EP05", "campoAlterado", 1, 20, 1, c->campoAlterado));
            i->AnexarFilho(Campo(tcxTexto, "EP06", "valorAlterado", 1, 500, 1, c->valorAlterado));
            i->AnexarFilho(Campo(tcxInteiro, "EP07", "nroItemAlterado", 2, 2, 0, c->nroItemAlterado));
        }
        Limite("infCorrecao", d.infCorrecao->Count(), 990);
        texto("HP20a", "xCondUso", 1, 5000, 1, d.xCondUso());
        break;
    case TDODaTipoEvento::teCancelamento:
        texto("EP03", "nProt", 15, 15, 1, d.nProt);
        texto("EP04", "xJust", 15, 255, 1, d.xJust);
        break;
    case TDODaTipoEvento::teEPEC: {
        texto("EP04", "xJust", 15, 255, 1, d.xJust);
        g->AnexarFilho(Campo(tcxDecimal2, "EP05", "vICMS", 1, 15, 1, d.vICMS.toDouble()));
        g->AnexarFilho(Campo(tcxDecimal2, "EP05", "vICMSST", 1, 15, 1, d.vICMSST.toDouble()));
        g->AnexarFilho(Campo(tcxDecimal2, "EP06", "vTPrest", 1, 15, 1, d.vTPrest.toDouble()));
        g->AnexarFilho(Campo(tcxDecimal2, "EP07", "vCarga", 1, 15, 1, d.vCarga.toDouble()));
        TDODaXmlNode* t = g->AnexarFilho(CriarElemento(VersaoDF == TVersaoCTe::ve200 ? QStringLiteral("toma04") : QStringLiteral("toma4")));
        t->AnexarFilho(Campo(tcxTexto, "EP09", "toma", 1, 1, 1, TomadorToStr(d.toma)));
        t->AnexarFilho(Campo(tcxTexto, "EP10", "UF", 2, 2, 1, d.UF));
        if (!SiglaUFValida(d.UF)) RegistrarAlerta(QStringLiteral("EP10"), QStringLiteral("UF"), QString(), CTeEventoU("Conteúdo inválido"));
        t->AnexarFilho(EscreverCNPJCPF(QStringLiteral("EP11"), QStringLiteral("EP12"), d.CNPJCPF));
        GerarIE(*t, "EP13", d.IE, d.UF);
        texto("EP14", "modal", 2, 2, 1, ModalToStr(d.modal).rightJustified(2, QLatin1Char('0')));
        texto("EP15", "UFIni", 2, 2, 1, d.UFIni);
        if (!SiglaUFValida(d.UFIni)) RegistrarAlerta(QStringLiteral("EP15"), QStringLiteral("UFIni"), QString(), CTeEventoU("Conteúdo inválido"));
        texto("EP16", "UFFim", 2, 2, 1, d.UFFim);
        if (!SiglaUFValida(d.UFFim)) RegistrarAlerta(QStringLiteral("EP16"), QStringLiteral("UFFim"), QString(), CTeEventoU("Conteúdo inválido"));
        if (VersaoDF != TVersaoCTe::ve200) {
            texto("EP17", "tpCTe", 1, 1, 1, QStringLiteral("0"));
            texto("EP18", "dhEmi", 25, 25, 1, DataHoraUF(d.dhEmi, d.UF));
        }
        break;
    }
    case TDODaTipoEvento::teMultiModal:
        texto("EP03", "xRegistro", 15, 1000, 1, d.xRegistro);
        texto("EP04", "nDoc", 1, 43, 0, d.nDoc);
        break;
    case TDODaTipoEvento::tePrestDesacordo:
        texto("EP03", "indDesacordoOper", 1, 1, 1, QStringLiteral("1"));
        texto("EP04", "xObs", 15, 255, 1, d.xObs);
        break;
    case TDODaTipoEvento::teCancPrestDesacordo:
        texto("EP03", "nProtEvPrestDes", 1, 15, 1, d.nProt);
        break;
    case TDODaTipoEvento::teGTV:
        for (const TInfGTVCollectionItem* gtv : *d.infGTV) {
            TDODaXmlNode* i = g->AnexarFilho(CriarElemento(QStringLiteral("infGTV")));
            i->AnexarFilho(Campo(tcxTexto, "EP04", "nDoc", 20, 20, 1, gtv->nDoc));
            i->AnexarFilho(Campo(tcxTexto, "EP05", "id", 20, 20, 1, gtv->id));
            i->AnexarFilho(Campo(tcxTexto, "EP06", "serie", 3, 3, 0, gtv->serie));
            i->AnexarFilho(Campo(tcxTexto, "EP07", "subserie", 3, 3, 0, gtv->subserie));
            i->AnexarFilho(Campo(tcxData, "EP08", "dEmi", 10, 10, 1, gtv->dEmi));
            i->AnexarFilho(Campo(tcxInteiro, "EP09", "nDV", 1, 1, 1, gtv->nDV));
            i->AnexarFilho(Campo(tcxDecimal4, "EP10", "qCarga", 1, 15, 1, gtv->qCarga.toDouble()));
            for (const TInfEspecieCollectionItem* e : *gtv->infEspecie) {
                TDODaXmlNode* s = i->AnexarFilho(CriarElemento(QStringLiteral("infEspecie")));
                s->AnexarFilho(Campo(tcxTexto, "EP12", "tpEspecie", 1, 1, 1, EspecieToStr(e->tpEspecie)));
                s->AnexarFilho(Campo(tcxDecimal2, "EP13", "vEspecie", 1, 15, 0, e->vEspecie.toDouble()));
            }
            i->AnexarFilho(GerarRemDest("rem", *gtv->rem, "EP15", "EP16", "EP17", "EP18", "EP19"));
            i->AnexarFilho(GerarRemDest("dest", *gtv->dest, "EP21", "EP22", "EP23", "EP24", "EP25"));
            i->AnexarFilho(Campo(tcxTexto, "EP26", "placa", 7, 7, 0, gtv->placa));
            i->AnexarFilho(Campo(tcxTexto, "EP27", "UF", 2, 2, 0, gtv->UF));
            i->AnexarFilho(Campo(tcxTexto, "EP28", "RNTRC", 6, 8, 0, gtv->RNTRC));
        }
        Limite("infGTV", d.infGTV->Count(), 990);
        break;
    case TDODaTipoEvento::teComprEntrega:
        texto("EP03", "nProt", 15, 15, 1, d.nProt);
        texto("EP05", "dhEntrega", 25, 25, 1, DataHoraUF(d.dhEntrega, d.UF));
        texto("EP04", "nDoc", 2, 20, 1, d.nDoc);
        texto("EP06", "xNome", 2, 60, 1, d.xNome);
        g->AnexarFilho(Campo(tcxDecimal6, "EP07", "latitude", 1, 10, 0, d.latitude));
        g->AnexarFilho(Campo(tcxDecimal6, "EP08", "longitude", 1, 11, 0, d.longitude));
        texto("EP09", "hashEntrega", 28, 28, 1, d.hashEntrega);
        texto("EP10", "dhHashEntrega", 25, 25, 1, DataHoraUF(d.dhHashEntrega, d.UF));
        GerarInfEntrega(*g, d);
        break;
    case TDODaTipoEvento::teCancComprEntrega:
        texto("IP03", "nProt", 15, 15, 1, d.nProt);
        texto("IP04", "nProtCE", 15, 15, 1, d.nProtCE);
        break;
    case TDODaTipoEvento::teInsucessoEntregaCTe:
        texto("EP03", "nProt", 15, 15, 1, d.nProt);
        texto("EP05", "dhTentativaEntrega", 25, 25, 1, DataHoraUF(d.dhTentativaEntrega, d.UF));
        g->AnexarFilho(Campo(tcxInteiro, "EP04", "nTentativa", 3, 3, 0, d.nTentativa));
        texto("EP06", "tpMotivo", 1, 1, 1, QString::number(static_cast<int>(d.tpMotivo) + 1));
        if (d.tpMotivo == TtpMotivo::tmOutro) texto("EP07", "xJustMotivo", 25, 250, 0, d.xJustMotivo);
        g->AnexarFilho(Campo(tcxDecimal6, "EP08", "latitude", 1, 10, 0, d.latitude));
        g->AnexarFilho(Campo(tcxDecimal6, "EP09", "longitude", 1, 11, 0, d.longitude));
        texto("EP10", "hashTentativaEntrega", 28, 28, 0, d.hashTentativaEntrega);
        if (d.dhHashTentativaEntrega.isValid())
            texto("EP11", "dhHashTentativaEntrega", 25, 25, 0, DataHoraUF(d.dhHashTentativaEntrega, d.UF));
        GerarInfEntrega(*g, d);
        break;
    case TDODaTipoEvento::teCancInsucessoEntregaCTe:
        texto("IP03", "nProt", 15, 15, 1, d.nProt);
        texto("IP04", "nProtIE", 15, 15, 1, d.nProtIE);
        break;
    case TDODaTipoEvento::teVinculoPgto: {
        texto("EP03", "nProt", 15, 15, 1, d.nProt);
        TDODaXmlNode* p = g->AnexarFilho(CriarElemento(QStringLiteral("pgto")));
        p->DefinirAtributo(QStringLiteral("nPag"), QString::number(d.pgto->nPag));
        p->DefinirAtributo(QStringLiteral("idTransacao"), d.pgto->idTransacao);
        p->AnexarFilho(Campo(tcxTexto, "#44", "tpMeioPgto", 2, 2, 1, d.pgto->tpMeioPgto));
        p->AnexarFilho(Campo(tcxTexto, "#44", "CNPJReceb", 14, 14, 1, OnlyAlphaNum(d.pgto->CNPJReceb)));
        p->AnexarFilho(Campo(tcxTexto, "#44", "CNPJBasePSP", 8, 8, 1, OnlyAlphaNum(d.pgto->CNPJBasePSP)));
        break;
    }
    case TDODaTipoEvento::teCancVinculoPgto:
        texto("EP03", "nProt", 15, 15, 1, d.nProt);
        texto("EP04", "nProtVincPgto", 15, 15, 1, d.nProtVincPgto);
        break;
    default: break;
    }
    return det;
}

bool TEventoCTe::LerXML(const QString& arquivo)
{
    return LerXMLFromString(DFeLerArquivoTexto(arquivo, 10 * 1024 * 1024));
}

bool TEventoCTe::LerXMLFromString(const QString& xml)
{
    TRetEventoCTe ret;
    ret.XmlRetorno = xml.startsWith(QChar(0xFEFF)) ? xml.mid(1) : xml;
    const bool resultado = ret.LerXml();
    TInfEventoCollectionItem* item = Evento->New();
    item->XML = xml;
    TInfEvento& d = *item->InfEvento;
    const TInfEvento& o = *ret.InfEvento;
    d.Id = o.Id;
    d.SetcOrgao(o.GetcOrgao());
    d.tpAmb = o.tpAmb;
    d.CNPJ = o.CNPJ;
    d.chCTe = o.chCTe;
    d.dhEvento = o.dhEvento;
    d.tpEvento = o.tpEvento;
    d.nSeqEvento = o.nSeqEvento;
    d.versaoEvento = o.versaoEvento;
    CopiarDetEvento(*o.detEvento, *d.detEvento);
    if (ret.retEvento->Count() > 0) *item->RetInfEvento = *ret.retEvento->GetItem(0)->RetInfEvento;
    *item->signature = *ret.signature;
    return resultado;
}

} // namespace doda::cte
