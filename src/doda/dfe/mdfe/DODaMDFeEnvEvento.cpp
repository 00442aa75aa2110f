#include "doda/dfe/mdfe/DODaMDFeEnvEvento.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/mdfe/DODaMDFeConversao.h"

namespace doda::mdfe {

namespace {

const QString kMDFeEventoNamespace = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

QString MDFeEventoU(const char* texto) { return QString::fromUtf8(texto); }

struct TMDFeDescricaoEvento {
    TDODaTipoEvento tipo;
    const char* texto;
};

const TMDFeDescricaoEvento kMDFeDescricoesEvento[] = {
    {TDODaTipoEvento::teCCe, "Carta de Correcao"},
    {TDODaTipoEvento::teCancelamento, "Cancelamento"},
    {TDODaTipoEvento::teManifDestConfirmacao, "Confirmacao da Operacao"},
    {TDODaTipoEvento::teManifDestCiencia, "Ciencia da Operacao"},
    {TDODaTipoEvento::teManifDestDesconhecimento, "Desconhecimento da Operacao"},
    {TDODaTipoEvento::teManifDestOperNaoRealizada, "Operacao nao Realizada"},
    {TDODaTipoEvento::teEncerramento, "Encerramento"},
    {TDODaTipoEvento::teEPEC, "EPEC"},
    {TDODaTipoEvento::teEPECNFe, "EPEC"},
    {TDODaTipoEvento::teInclusaoCondutor, "Inclusao Condutor"},
    {TDODaTipoEvento::teMultiModal, "Registro Multimodal"},
    {TDODaTipoEvento::teRegistroPassagem, "Registro de Passagem"},
    {TDODaTipoEvento::teRegistroPassagemBRId, "Registro de Passagem BRId"},
    {TDODaTipoEvento::teRegistroCTe, "CT-e Autorizado para NF-e"},
    {TDODaTipoEvento::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {TDODaTipoEvento::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {TDODaTipoEvento::teCTeCancelado, "CT-e Cancelado"},
    {TDODaTipoEvento::teMDFeCancelado, "MDF-e Cancelado"},
    {TDODaTipoEvento::teMDFeCancelado2, "MDF-e Cancelado"},
    {TDODaTipoEvento::teVistoriaSuframa, "Vistoria SUFRAMA"},
    {TDODaTipoEvento::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {TDODaTipoEvento::teCTeAutorizado, "CT-e Autorizado"},
    {TDODaTipoEvento::teMDFeAutorizado, "MDF-e Autorizado"},
    {TDODaTipoEvento::teMDFeAutorizado2, "MDF-e Autorizado"},
    {TDODaTipoEvento::teInclusaoDFe, "Inclusao DF-e"},
    {TDODaTipoEvento::tePagamentoOperacao, "Pagamento Operacao MDF-e"},
    {TDODaTipoEvento::teEncerramentoFisco, "Encerramento Fisco"},
    {TDODaTipoEvento::teConfirmaServMDFe, "Confirmacao Servico Transporte"},
    {TDODaTipoEvento::teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe"},
};

} // namespace

QString DescricaoEventoMDFe(TDODaTipoEvento tipo)
{
    for (const TMDFeDescricaoEvento& d : kMDFeDescricoesEvento)
        if (d.tipo == tipo) return MDFeEventoU(d.texto);
    return QString();
}

int TInfEvento::cOrgao() const
{
    if (FcOrgao != 0) return FcOrgao;
    bool ok = false;
    const int v = ChaveSemPrefixo(chMDFe).left(2).toInt(&ok);
    return ok ? v : 0;
}

QString TInfEvento::TipoEvento() const { return TipoEventoToStr(tpEvento); }

QString TInfEvento::DescEvento() const { return DescricaoEventoMDFe(tpEvento); }

TEventoMDFe::TEventoMDFe() { Opcoes(); }

std::unique_ptr<TDODaXmlWriterOptions> TEventoMDFe::CriarOpcoes() { return std::make_unique<TDODaXmlWriterOptions>(); }

TEventoMDFe::No TEventoMDFe::Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc,
                                   const QVariant& valor, const char* descricao)
{
    return EscreverCampo(tipo, MDFeEventoU(id), MDFeEventoU(tag), static_cast<qint16>(min), static_cast<qint16>(max),
                         static_cast<qint16>(oc), valor, MDFeEventoU(descricao));
}

void TEventoMDFe::Limite(const char* tag, int quantidade)
{
    if (quantidade > 990)
        RegistrarAlerta(QStringLiteral("#1"), MDFeEventoU(tag), QString(),
                        MDFeEventoU("Número de ocorrências maior que o máximo permitido - Máximo ") +
                            QStringLiteral("990"));
}

bool TEventoMDFe::MontarDocumento()
{
    ListaDeAlertas.clear();
    Documento().Limpar();
    No raiz = CriarElemento(QStringLiteral("eventoMDFe"), kMDFeEventoNamespace);
    raiz->DefinirAtributo(QStringLiteral("versao"), Versao);
    TDODaXmlNode* no = Documento().SetRaiz(std::move(raiz));
    TInfEventoCollectionItem* item = Evento->GetItem(0);
    no->AnexarFilho(GerarInfEvento(*item->InfEvento));
    if (!item->Signature->URI.isEmpty()) no->AnexarFilho(CriarNoAssinatura(*item->Signature));
    Xml = ChangeLineBreak(Documento().GetTextoXml(), QString());
    return true;
}

TEventoMDFe::No TEventoMDFe::GerarInfEvento(TInfEvento& ev)
{
    const QString chave = ChaveSemPrefixo(ev.chMDFe);
    ev.Id = QStringLiteral("ID") + ev.TipoEvento() + chave + QStringLiteral("%1").arg(ev.nSeqEvento, 2, 10, QLatin1Char('0'));
    if (ev.Id.size() < 54) RegistrarAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(), MDFeEventoU("ID de Evento inválido"));
    No inf = CriarElemento(QStringLiteral("infEvento"));
    inf->DefinirAtributo(QStringLiteral("Id"), ev.Id);
    const int orgao = ev.cOrgao();
    inf->AnexarFilho(Campo(tcxInteiro, "HP08", "cOrgao", 1, 2, 1, orgao));
    inf->AnexarFilho(Campo(tcxTexto, "HP09", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ev.tpAmb), "Identificação do Ambiente"));

    QString autor = OnlyCPFCNPJAlphaNum(ev.CNPJ);
    if (autor.isEmpty()) autor = CNPJCPFDaChave(chave);
    const int serie = SerieDaChave(chave);
    if (autor.size() == 14 && serie >= 910 && serie <= 969) autor = autor.mid(3);
    if (autor.size() == 14) {
        inf->AnexarFilho(Campo(tcxTexto, "HP10", "CNPJ", 14, 14, 1, autor, "CNPJ(MF)"));
        if (!CNPJValido(autor)) RegistrarAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), MDFeEventoU("Conteúdo inválido"));
    } else {
        inf->AnexarFilho(Campo(tcxTexto, "HP11", "CPF", 11, 11, 1, autor, "CPF"));
        if (!CPFValido(autor)) RegistrarAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"), QStringLiteral("CPF"), MDFeEventoU("Conteúdo inválido"));
    }
    inf->AnexarFilho(Campo(tcxTexto, "HP12", "chMDFe", 44, 44, 1, ev.chMDFe, "Chave do DFe"));
    if (!ChaveAcessoValida(ev.chMDFe))
        RegistrarAlerta(QStringLiteral("HP12"), QStringLiteral("chMDFe"), QString(), MDFeEventoU("Chave de MDF-e inválida"));
    if (Versao == u"3.00")
        inf->AnexarFilho(Campo(tcxTexto, "HP13", "dhEvento", 1, 50, 1,
                               QString(ev.dhEvento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                                       GetUTC(CodigoUFparaUF(orgao), ev.dhEvento))));
    else
        inf->AnexarFilho(Campo(tcxTexto, "HP13", "dhEvento", 1, 25, 1,
                               ev.dhEvento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))));
    inf->AnexarFilho(Campo(tcxInteiro, "HP14", "tpEvento", 6, 6, 1, ev.TipoEvento().toInt()));
    inf->AnexarFilho(Campo(tcxInteiro, "HP15", "nSeqEvento", 1, 2, 1, ev.nSeqEvento));
    inf->AnexarFilho(GerarDetEvento(ev));
    return inf;
}

TEventoMDFe::No TEventoMDFe::GerarDetEvento(const TInfEvento& ev)
{
    const TDetEvento& d = *ev.detEvento;
    No det = CriarElemento(QStringLiteral("detEvento"));
    det->DefinirAtributo(QStringLiteral("versaoEvento"), Versao);
    const char* grupo = nullptr;
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCancelamento: grupo = "evCancMDFe"; break;
    case TDODaTipoEvento::teEncerramento: grupo = "evEncMDFe"; break;
    case TDODaTipoEvento::teInclusaoCondutor: grupo = "evIncCondutorMDFe"; break;
    case TDODaTipoEvento::teInclusaoDFe: grupo = "evIncDFeMDFe"; break;
    case TDODaTipoEvento::tePagamentoOperacao: grupo = "evPagtoOperMDFe"; break;
    case TDODaTipoEvento::teConfirmaServMDFe: grupo = "evConfirmaServMDFe"; break;
    case TDODaTipoEvento::teAlteracaoPagtoServMDFe: grupo = "evAlteracaoPagtoServMDFe"; break;
    default: return det;
    }
    TDODaXmlNode* g = det->AnexarFilho(CriarElemento(MDFeEventoU(grupo)));
    g->AnexarFilho(Campo(tcxTexto, "EP02", "descEvento", 4, 60, 1, ev.DescEvento()));
    switch (ev.tpEvento) {
    case TDODaTipoEvento::teCancelamento:
        g->AnexarFilho(Campo(tcxTexto, "EP03", "nProt", 15, 15, 1, d.nProt));
        g->AnexarFilho(Campo(tcxTexto, "EP04", "xJust", 15, 255, 1, d.xJust));
        break;
    case TDODaTipoEvento::teEncerramento:
        g->AnexarFilho(Campo(tcxTexto, "EP03", "nProt", 15, 15, 1, d.nProt));
        g->AnexarFilho(Campo(tcxData, "EP04", "dtEnc", 10, 10, 1, d.dtEnc));
        g->AnexarFilho(Campo(tcxInteiro, "EP05", "cUF", 2, 2, 1, d.cUF));
        g->AnexarFilho(Campo(tcxInteiro, "EP06", "cMun", 7, 7, 1, d.cMun));
        if (d.indEncPorTerceiro == TIndicador::tiSim)
            g->AnexarFilho(Campo(tcxTexto, "EP07", "indEncPorTerceiro", 1, 1, 1, QStringLiteral("1")));
        break;
    case TDODaTipoEvento::teInclusaoCondutor: {
        TDODaXmlNode* c = g->AnexarFilho(CriarElemento(QStringLiteral("condutor")));
        c->AnexarFilho(Campo(tcxTexto, "EP04", "xNome", 1, 60, 1, d.xNome));
        c->AnexarFilho(Campo(tcxTexto, "EP05", "CPF", 11, 11, 1, d.CPF));
        break;
    }
    case TDODaTipoEvento::teInclusaoDFe:
        g->AnexarFilho(Campo(tcxTexto, "EP03", "nProt", 15, 15, 1, d.nProt));
        g->AnexarFilho(Campo(tcxInteiro, "HP04", "cMunCarrega", 7, 7, 1, d.cMunCarrega));
        g->AnexarFilho(Campo(tcxTexto, "HP05", "xMunCarrega", 2, 60, 1, d.xMunCarrega));
        for (const TInfDocCollectionItem* doc : *d.infDoc) {
            TDODaXmlNode* i = g->AnexarFilho(CriarElemento(QStringLiteral("infDoc")));
            i->AnexarFilho(Campo(tcxInteiro, "HP07", "cMunDescarga", 7, 7, 1, doc->cMunDescarga));
            i->AnexarFilho(Campo(tcxTexto, "HP08", "xMunDescarga", 2, 60, 1, doc->xMunDescarga));
            i->AnexarFilho(Campo(tcxTexto, "HP09", "chNFe", 44, 44, 1, doc->chNFe));
        }
        Limite("infDoc", d.infDoc->Count());
        break;
    case TDODaTipoEvento::tePagamentoOperacao: {
        g->AnexarFilho(Campo(tcxTexto, "EP03", "nProt", 15, 15, 1, d.nProt));
        TDODaXmlNode* v = g->AnexarFilho(CriarElemento(QStringLiteral("infViagens")));
        v->AnexarFilho(Campo(tcxInteiro, "EP04", "qtdViagens", 5, 5, 1, d.infViagens->qtdViagens));
        v->AnexarFilho(Campo(tcxInteiro, "EP04", "nroViagem", 5, 5, 1, d.infViagens->nroViagem));
        for (const TinfPagCollectionItem* p : *d.infPag) g->AnexarFilho(GerarInfPag(*p));
        Limite("infPag", d.infPag->Count());
        break;
    }
    case TDODaTipoEvento::teConfirmaServMDFe:
        g->AnexarFilho(Campo(tcxTexto, "EP03", "nProt", 15, 15, 1, d.nProt));
        break;
    case TDODaTipoEvento::teAlteracaoPagtoServMDFe:
        g->AnexarFilho(Campo(tcxTexto, "EP03", "nProt", 15, 15, 1, d.nProt));
        for (const TinfPagCollectionItem* p : *d.infPag) g->AnexarFilho(GerarInfPag(*p));
        Limite("infPag", d.infPag->Count());
        break;
    default: break;
    }
    return det;
}

TEventoMDFe::No TEventoMDFe::GerarInfPag(const TinfPagCollectionItem& pag)
{
    No no = CriarElemento(QStringLiteral("infPag"));
    no->AnexarFilho(Campo(tcxTexto, "HP07", "xNome", 2, 60, 0, pag.xNome, "Razão social ou Nome"));
    if (!pag.idEstrangeiro.isEmpty())
        no->AnexarFilho(Campo(tcxTexto, "HP07", "idEstrangeiro", 2, 20, 0, pag.idEstrangeiro, "Identificação do Estrangeiro"));
    else
        no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("EP11"), QStringLiteral("EP12"), pag.CNPJCPF));
    for (const TCompCollectionItem* c : *pag.Comp) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("Comp")));
        g->AnexarFilho(Campo(tcxTexto, "HP07", "tpComp", 2, 2, 1, CompToStr(c->tpComp), "Tipo de Componente de Pagamento do Frete"));
        g->AnexarFilho(Campo(tcxDecimal2, "HP08", "vComp", 1, 15, 1, c->vComp.toDouble(), "Valor do Componente de Pagamento do Frete"));
        g->AnexarFilho(Campo(tcxTexto, "HP09", "xComp", 2, 60, 0, c->xComp, "Descrição do Componente de Pagamento do Frete (Outros)"));
    }
    Limite("Comp", pag.Comp->Count());
    no->AnexarFilho(Campo(tcxDecimal2, "HP08", "vContrato", 1, 15, 1, pag.vContrato.toDouble(), "Valor do Contrato"));
    no->AnexarFilho(Campo(tcxTexto, "HP09", "indPag", 1, 1, 1, IndPagToStr(pag.indPag), "Indicador da forma de pagamento"));
    no->AnexarFilho(Campo(tcxDecimal2, "HP08", "vAdiant", 1, 15, 0, pag.vAdiant.toDouble(), "Valor do Adiantamento"));
    if (pag.indAntecipaAdiant == TIndicador::tiSim)
        no->AnexarFilho(Campo(tcxTexto, "HP08", "indAntecipaAdiant", 1, 1, 1, QStringLiteral("1")));
    if (pag.indPag == TIndPag::ipPrazo) {
        for (const TInfPrazoCollectionItem* p : *pag.infPrazo) {
            TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infPrazo")));
            g->AnexarFilho(Campo(tcxTexto, "HP07", "nParcela", 3, 3, 1, QStringLiteral("%1").arg(p->nParcela, 3, 10, QLatin1Char('0')),
                                 "Numero da Parcela"));
            g->AnexarFilho(Campo(tcxData, "HP08", "dVenc", 10, 10, 1, p->dVenc, "Data de vencimento"));
            g->AnexarFilho(Campo(tcxDecimal2, "HP09", "vParcela", 1, 15, 1, p->vParcela.toDouble(), "Valor da Parcela"));
        }
        Limite("infPrazo", pag.infPrazo->Count());
    }
    no->AnexarFilho(Campo(tcxTexto, "HP08", "tpAntecip", 1, 1, 0, tpAntecipToStr(pag.tpAntecip),
                          "Tipo de Permissão de Antecipação das parcelas"));
    TDODaXmlNode* b = no->AnexarFilho(CriarElemento(QStringLiteral("infBanc")));
    const TinfBanc& banc = *pag.infBanc;
    if (!banc.PIX.isEmpty()) {
        b->AnexarFilho(Campo(tcxTexto, "HP19", "PIX", 2, 60, 1, banc.PIX));
    } else if (!banc.CNPJIPEF.isEmpty()) {
        b->AnexarFilho(Campo(tcxTexto, "HP19", "CNPJIPEF", 14, 14, 1, banc.CNPJIPEF,
                             "CNPJ da Instituição de pagamento Eletrônico do Frete"));
    } else {
        b->AnexarFilho(Campo(tcxTexto, "HP19", "codBanco", 3, 5, 1, banc.codBanco, "Código do Banco"));
        b->AnexarFilho(Campo(tcxTexto, "HP19", "codAgencia", 1, 10, 1, banc.codAgencia, "Código da Agência"));
    }
    return no;
}

} // namespace doda::mdfe
