#include "doda/dfe/nfe/DODaNFeEventoClass.h"

namespace doda {

const QString kCondicaoUsoCCe = QStringLiteral(
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 "
    "e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
    "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
    "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.");

QString DescricaoTipoEvento(TDODaTipoEvento tipo)
{
    using enum TDODaTipoEvento;
    switch (tipo) {
    case teCCe: return QStringLiteral("Carta de Correcao");
    case teCancelamento: return QStringLiteral("Cancelamento");
    case teCancSubst: return QStringLiteral("Cancelamento por substituicao");
    case teEPECNFe: return QStringLiteral("EPEC");
    case tePedProrrog1:
    case tePedProrrog2: return QStringLiteral("Pedido de Prorrogacao");
    case teCanPedProrrog1:
    case teCanPedProrrog2: return QStringLiteral("Cancelamento de Pedido de Prorrogacao");
    case teManifDestConfirmacao: return QStringLiteral("Confirmacao da Operacao");
    case teManifDestCiencia: return QStringLiteral("Ciencia da Operacao");
    case teManifDestDesconhecimento: return QStringLiteral("Desconhecimento da Operacao");
    case teManifDestOperNaoRealizada: return QStringLiteral("Operacao nao Realizada");
    case teRegistroCTe: return QStringLiteral("CT-e Autorizado para NF-e");
    case teVistoriaSuframa: return QStringLiteral("Vistoria SUFRAMA");
    case teConfInternalizacao: return QStringLiteral("Confirmacao de Internalizacao da Mercadoria na SUFRAMA");
    case teComprEntrega: return QStringLiteral("Comprovante de Entrega do CT-e");
    case teMDFeAutorizado:
    case teMDFeAutorizado2: return QStringLiteral("MDF-e Autorizado");
    case teComprEntregaNFe: return QStringLiteral("Comprovante de Entrega da NF-e");
    case teCancComprEntregaNFe: return QStringLiteral("Cancelamento Comprovante de Entrega da NF-e");
    case teAtorInteressadoNFe: return QStringLiteral("Ator interessado na NF-e");
    case teCTeCancelado: return QStringLiteral("CT-e Cancelado");
    case teInsucessoEntregaNFe: return QStringLiteral("Insucesso na Entrega da NF-e");
    case teCancInsucessoEntregaNFe: return QStringLiteral("Cancelamento Insucesso na Entrega da NF-e");
    case teRegistroPassagemNFe: return QStringLiteral("Registro de Passagem NF-e");
    case teConcFinanceira: return QStringLiteral("ECONF");
    case teCancConcFinanceira: return QStringLiteral("Cancelamento Conciliação Financeira");
    case teCancGenerico: return QStringLiteral("Cancelamento de Evento");
    case tePagIntegLibCredPresAdq:
        return QStringLiteral("Informação de efetivo pagamento integral para liberar crédito presumido do adquirente");
    case teImporALCZFM: return QStringLiteral("Importação em ALC/ZFM não convertida em isenção");
    case tePerecPerdaRouboFurtoTranspContratFornec:
        return QStringLiteral("Perecimento, perda, roubo ou furto durante o transporte contratado pelo fornecedor");
    case teFornecNaoRealizPagAntec: return QStringLiteral("Fornecimento não realizado com pagamento antecipado");
    case teSolicApropCredPres: return QStringLiteral("Solicitação de Apropriação de crédito presumido");
    case teDestItemConsPessoal: return QStringLiteral("Destinação de item para consumo pessoal");
    case tePerecPerdaRouboFurtoTranspContratAqu:
        return QStringLiteral("Perecimento, perda, roubo ou furto durante o transporte contratado pelo adquirente");
    case teAceiteDebitoApuracaoNotaCredito:
        return QStringLiteral("Aceite de débito na apuração por emissão de nota de crédito");
    case teImobilizacaoItem: return QStringLiteral("Imobilização de Item");
    case teSolicApropCredCombustivel: return QStringLiteral("Solicitação de Apropriação de Crédito de Combustível");
    case teSolicApropCredBensServicos:
        return QStringLiteral(
            "Solicitação de Apropriação de Crédito para bens e serviços que dependem de atividade do adquirente");
    case teManifPedTransfCredIBSSucessao:
        return QStringLiteral("Manifestação sobre Pedido de Transferência de Crédito de IBS em Operação de Sucessão");
    case teManifPedTransfCredCBSSucessao:
        return QStringLiteral("Manifestação sobre Pedido de Transferência de Crédito de CBS em Operação de Sucessão");
    case teAtualizacaoDataPrevisaoEntrega: return QStringLiteral("Atualização da Data de Previsão de Entrega");
    // Types of the other document families that share the description.
    case teEncerramento: return QStringLiteral("Encerramento");
    case teEPEC: return QStringLiteral("EPEC");
    case teInclusaoCondutor: return QStringLiteral("Inclusao Condutor");
    case teMultiModal: return QStringLiteral("Registro Multimodal");
    case teRegistroPassagem: return QStringLiteral("Registro de Passagem");
    case teRegistroPassagemBRId: return QStringLiteral("Registro de Passagem BRId");
    case teRegistroPassagemNFeCancelado: return QStringLiteral("Registro de Passagem para NF-e Cancelado");
    case teRegistroPassagemNFeRFID: return QStringLiteral("Registro de Passagem para NF-e RFID");
    case teMDFeCancelado:
    case teMDFeCancelado2: return QStringLiteral("MDF-e Cancelado");
    case teEventoFiscoPP1:
    case teEventoFiscoPP2:
    case teEventoFiscoCPP1:
    case teEventoFiscoCPP2: return QStringLiteral("Evento Fisco");
    case teCTeAutorizado: return QStringLiteral("CT-e Autorizado");
    default: return QString();
    }
}

int TInfEvento::GetcOrgao() const
{
    if (cOrgao != 0) return cOrgao;
    bool ok = false;
    const int codigo = chNFe.left(2).toInt(&ok);
    return ok ? codigo : 0;
}

QString TInfEvento::TipoEvento() const
{
    try {
        return TipoEventoToStr(tpEvento);
    } catch (const EDODaException&) {
        return QString();
    }
}

void CopiarInfEvento(const TInfEvento& o, TInfEvento& d)
{
    d.Id = o.Id;
    d.cOrgao = o.GetcOrgao();
    d.tpAmb = o.tpAmb;
    d.CNPJ = o.CNPJ;
    d.chNFe = o.chNFe;
    d.dhEvento = o.dhEvento;
    d.tpEvento = o.tpEvento;
    d.nSeqEvento = o.nSeqEvento;
    d.verEvento = o.verEvento;

    const TDetEvento& a = *o.detEvento;
    TDetEvento& b = *d.detEvento;
    b.descEvento = a.descEvento;
    b.xCorrecao = a.xCorrecao;
    b.SetxCondUso(a.xCondUso());
    b.nProt = a.nProt;
    b.xJust = a.xJust;
    b.chNFeRef = a.chNFeRef;
    b.cOrgaoAutor = a.cOrgaoAutor;
    b.tpAutor = a.tpAutor;
    b.verAplic = a.verAplic;
    b.dhEmi = a.dhEmi;
    b.tpNF = a.tpNF;
    b.IE = a.IE;
    *b.dest = *a.dest;
    b.vNF = a.vNF;
    b.vICMS = a.vICMS;
    b.vST = a.vST;
    b.itemPedido->Clear();
    for (const auto* item : *a.itemPedido) *b.itemPedido->New() = *item;
    b.idPedidoCancelado = a.idPedidoCancelado;
    b.dhEntrega = a.dhEntrega;
    b.nDoc = a.nDoc;
    b.xNome = a.xNome;
    b.latGPS = a.latGPS;
    b.longGPS = a.longGPS;
    b.hashComprovante = a.hashComprovante;
    b.dhHashComprovante = a.dhHashComprovante;
    b.nProtEvento = a.nProtEvento;
    b.tpAutorizacao = a.tpAutorizacao;
    // Every authorised party: an event read back and written again keeps them all.
    b.autXML->Clear();
    for (const auto* item : *a.autXML) *b.autXML->New() = *item;
    b.dhTentativaEntrega = a.dhTentativaEntrega;
    b.nTentativa = a.nTentativa;
    b.tpMotivo = a.tpMotivo;
    b.xJustMotivo = a.xJustMotivo;
    b.hashTentativaEntrega = a.hashTentativaEntrega;
    b.dhHashTentativaEntrega = a.dhHashTentativaEntrega;
    b.UF = a.UF;
    b.detPag->Clear();
    for (const auto* item : *a.detPag) *b.detPag->New() = *item;
    b.tpEventoAut = a.tpEventoAut;
    b.indAceitacao = a.indAceitacao;
    b.dPrevEntrega = a.dPrevEntrega;

    b.gConsumoZFM->Clear();
    for (const auto* i : *a.gConsumoZFM) {
        auto* n = b.gConsumoZFM->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
    }
    b.gPerecimentoForn->Clear();
    for (const auto* i : *a.gPerecimentoForn) {
        auto* n = b.gPerecimentoForn->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
    }
    b.gItemNaoFornecido->Clear();
    for (const auto* i : *a.gItemNaoFornecido) {
        auto* n = b.gItemNaoFornecido->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
    }
    b.gCredPres->Clear();
    for (const auto* i : *a.gCredPres) {
        auto* n = b.gCredPres->New();
        n->nItem = i->nItem, n->vBCCredPres = i->vBCCredPres, n->cCredPres = i->cCredPres;
        *n->gIBSCredPres = *i->gIBSCredPres;
        *n->gCBSCredPres = *i->gCBSCredPres;
    }
    b.gConsumo->Clear();
    for (const auto* i : *a.gConsumo) {
        auto* n = b.gConsumo->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
        *n->DFeReferenciado = *i->DFeReferenciado;
    }
    b.gPerecimento->Clear();
    for (const auto* i : *a.gPerecimento) {
        auto* n = b.gPerecimento->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
    }
    b.gImobilizacao->Clear();
    for (const auto* i : *a.gImobilizacao) {
        auto* n = b.gImobilizacao->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
    }
    b.gConsumoComb->Clear();
    for (const auto* i : *a.gConsumoComb) {
        auto* n = b.gConsumoComb->New();
        n->nItem = i->nItem, n->vIBS = i->vIBS, n->vCBS = i->vCBS;
        *n->gControleEstoque = *i->gControleEstoque;
    }
    b.gCredito->Clear();
    for (const auto* i : *a.gCredito) *b.gCredito->New() = *i;
}

} // namespace doda
