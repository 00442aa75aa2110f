#include "doda/dfe/nfe/DODaNFeRetEnvEvento.h"

#include "doda/dfe/base/DODaXml.h"

#include <exception>

namespace doda {

namespace {

const TDODaXmlNode* NFeRetEnvEventoFilho(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr;
}

// Every direct child whose qualified name is exactly the name, in document order.
std::vector<TDODaXmlNode*> NFeRetEnvEventoTodos(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarTodos(nome) : std::vector<TDODaXmlNode*>{};
}

QString NFeRetEnvEventoTexto(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(NFeRetEnvEventoFilho(pai, QString::fromLatin1(nome)), tcxTexto).toString();
}
int NFeRetEnvEventoInteiro(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(NFeRetEnvEventoFilho(pai, QString::fromLatin1(nome)), tcxInteiro).toInt();
}
double Decimal(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(NFeRetEnvEventoFilho(pai, QString::fromLatin1(nome)), tcxDecimal6).toDouble();
}
platform::Currency Valor(const TDODaXmlNode* pai, const char* nome) { return platform::Currency(Decimal(pai, nome)); }
QDateTime NFeRetEnvEventoDataHora(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(NFeRetEnvEventoFilho(pai, QString::fromLatin1(nome)), tcxDataHora).toDateTime();
}
QString Atributo(const TDODaXmlNode* no, const char* nome)
{
    return no ? LerAtributo(no->Atributos().Buscar(QString::fromLatin1(nome))) : QString();
}

TDODaTipoEvento TipoEvento(const TDODaXmlNode* pai)
{
    bool ok = false;
    return StrToTipoEventoNFe(ok, NFeRetEnvEventoTexto(pai, "tpEvento"));
}

QString CNPJouCPF(const TDODaXmlNode* pai, const char* cnpj, const char* cpf)
{
    const TDODaXmlNode* no = NFeRetEnvEventoFilho(pai, QString::fromLatin1(cnpj));
    return no ? ConteudoDoNo(no, tcxTexto).toString() : NFeRetEnvEventoTexto(pai, cpf);
}

void LerResultado(const TDODaXmlNode* r, TRetInfEvento& ret)
{
    ret.XML = r->GetXmlExterno();
    ret.Id = Atributo(r, "Id");
    ret.tpAmb = StrToTipoAmbiente(NFeRetEnvEventoTexto(r, "tpAmb"));
    ret.verAplic = NFeRetEnvEventoTexto(r, "verAplic");
    ret.cOrgao = NFeRetEnvEventoInteiro(r, "cOrgao");
    ret.cStat = NFeRetEnvEventoInteiro(r, "cStat");
    ret.xMotivo = NFeRetEnvEventoTexto(r, "xMotivo");
    ret.chNFe = NFeRetEnvEventoTexto(r, "chNFe");
    ret.tpEvento = TipoEvento(r);
    ret.xEvento = NFeRetEnvEventoTexto(r, "xEvento");
    ret.nSeqEvento = NFeRetEnvEventoInteiro(r, "nSeqEvento");
    ret.CNPJDest = NFeRetEnvEventoTexto(r, "CNPJDest");
    if (ret.CNPJDest.isEmpty()) ret.CNPJDest = NFeRetEnvEventoTexto(r, "CPFDest");
    ret.emailDest = NFeRetEnvEventoTexto(r, "emailDest");
    ret.cOrgaoAutor = NFeRetEnvEventoInteiro(r, "cOrgaoAutor");
    ret.dhRegEvento = NFeRetEnvEventoDataHora(r, "dhRegEvento");
    ret.nProt = NFeRetEnvEventoTexto(r, "nProt");
    for (const TDODaXmlNode* pend : NFeRetEnvEventoTodos(r, QStringLiteral("chNFePend")))
        ret.chNFePend->New()->chNFePend = NFeRetEnvEventoTexto(pend, "chNFePend");
}

template <class TItem>
void LerValores(const TDODaXmlNode* no, TItem& item, int nItem)
{
    item.nItem = nItem;
    item.vIBS = Decimal(no, "vIBS");
    item.vCBS = Decimal(no, "vCBS");
}

// One presumed-credit item, in the schema's shape (vBC, gIBS and gCBS each with the credit code)
// or in the older one (vBCCredPres, cCredPres, gIBSCredPres, gCBSCredPres).
void LerCredPres(const TDODaXmlNode* g, TgCredPresCollectionItem& i, int nItem)
{
    i.nItem = nItem;
    const TDODaXmlNode* ibs = NFeRetEnvEventoFilho(g, QStringLiteral("gIBS"));
    const TDODaXmlNode* cbs = NFeRetEnvEventoFilho(g, QStringLiteral("gCBS"));
    if (ibs || cbs || NFeRetEnvEventoFilho(g, QStringLiteral("vBC"))) {
        i.vBCCredPres = Decimal(g, "vBC");
        const QString codigo = NFeRetEnvEventoTexto(ibs ? ibs : cbs, "cCredPres");
        if (!codigo.isEmpty()) i.cCredPres = StrToCCredPres(codigo);
    } else {
        i.vBCCredPres = Decimal(g, "vBCCredPres");
        i.cCredPres = StrToCCredPres(NFeRetEnvEventoTexto(g, "cCredPres"));
        ibs = NFeRetEnvEventoFilho(g, QStringLiteral("gIBSCredPres"));
        cbs = NFeRetEnvEventoFilho(g, QStringLiteral("gCBSCredPres"));
    }
    if (ibs) {
        i.gIBSCredPres->pCredPres = Decimal(ibs, "pCredPres");
        i.gIBSCredPres->vCredPres = Decimal(ibs, "vCredPres");
    }
    if (cbs) {
        i.gCBSCredPres->pCredPres = Decimal(cbs, "pCredPres");
        i.gCBSCredPres->vCredPres = Decimal(cbs, "vCredPres");
    }
}

void LerItensReforma(const TDODaXmlNode* d, TDetEvento& det, TDODaTipoEvento tipo)
{
    using enum TDODaTipoEvento;
    int n = 0;
    switch (tipo) {
    case teCancSubst: det.chNFeRef = NFeRetEnvEventoTexto(d, "chNFeRef"); break;
    case teCancGenerico:
        det.tpEventoAut = NFeRetEnvEventoTexto(d, "tpEventoAut");
        det.nProtEvento = NFeRetEnvEventoTexto(d, "nProtEvento");
        break;
    case teImporALCZFM:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gConsumo"))) {
            auto* i = det.gConsumoZFM->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qtde = Decimal(e, "qtde");
                i->gControleEstoque->unidade = NFeRetEnvEventoTexto(e, "unidade");
            }
        }
        break;
    case tePerecPerdaRouboFurtoTranspContratFornec:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gPerecimento"))) {
            auto* i = det.gPerecimentoForn->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qPerecimento = Decimal(e, "qPerecimento");
                i->gControleEstoque->uPerecimento = NFeRetEnvEventoTexto(e, "uPerecimento");
                i->gControleEstoque->vIBS = Decimal(e, "vIBS");
                i->gControleEstoque->vCBS = Decimal(e, "vCBS");
            }
        }
        break;
    case teFornecNaoRealizPagAntec:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gItemNaoFornecido"))) {
            auto* i = det.gItemNaoFornecido->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qNaoFornecida = Decimal(e, "qNaoFornecida");
                i->gControleEstoque->uNaoFornecida = NFeRetEnvEventoTexto(e, "uNaoFornecida");
            }
        }
        break;
    case teSolicApropCredPres:
        // "gCredPres" as the schema names it; "gCredPresOper" as earlier requests were written.
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gCredPres")))
            LerCredPres(g, *det.gCredPres->New(), ++n);
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gCredPresOper")))
            LerCredPres(g, *det.gCredPres->New(), ++n);
        break;
    case teDestItemConsPessoal:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gConsumo"))) {
            auto* i = det.gConsumo->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qConsumo = Decimal(e, "qConsumo");
                i->gControleEstoque->uConsumo = NFeRetEnvEventoTexto(e, "uConsumo");
            }
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("DFeReferenciado"))) {
                i->DFeReferenciado->nItem = NFeRetEnvEventoInteiro(e, "nItem");
                i->DFeReferenciado->chaveAcesso = NFeRetEnvEventoTexto(e, "chaveAcesso");
            }
        }
        break;
    case tePerecPerdaRouboFurtoTranspContratAqu:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gPerecimento"))) {
            auto* i = det.gPerecimento->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qPerecimento = Decimal(e, "qPerecimento");
                i->gControleEstoque->uPerecimento = NFeRetEnvEventoTexto(e, "uPerecimento");
            }
        }
        break;
    case teAceiteDebitoApuracaoNotaCredito:
    case teManifPedTransfCredIBSSucessao:
    case teManifPedTransfCredCBSSucessao: det.SetIndAceitacao(StrToIndAceitacao(NFeRetEnvEventoTexto(d, "indAceitacao"))); break;
    case teImobilizacaoItem:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gImobilizacao"))) {
            auto* i = det.gImobilizacao->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qImobilizado = Decimal(e, "qImobilizado");
                i->gControleEstoque->uImobilizado = NFeRetEnvEventoTexto(e, "uImobilizado");
            }
        }
        break;
    case teSolicApropCredCombustivel:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gConsumoComb"))) {
            auto* i = det.gConsumoComb->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = NFeRetEnvEventoFilho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qComb = Decimal(e, "qComb");
                i->gControleEstoque->uComb = NFeRetEnvEventoTexto(e, "uComb");
            }
        }
        break;
    case teSolicApropCredBensServicos:
        for (const TDODaXmlNode* g : NFeRetEnvEventoTodos(d, QStringLiteral("gCredito"))) {
            auto* i = det.gCredito->New();
            i->nItem = ++n;
            i->vCredIBS = Decimal(g, "vCredIBS");
            i->vCredCBS = Decimal(g, "vCredCBS");
        }
        break;
    case teAtualizacaoDataPrevisaoEntrega:
        det.dPrevEntrega = ConteudoDoNo(NFeRetEnvEventoFilho(d, QStringLiteral("dPrevEntrega")), tcxData).toDateTime().date();
        break;
    default: break;
    }
}

void LerDetalhes(const TDODaXmlNode* d, TInfEvento& ev)
{
    TDetEvento& det = *ev.detEvento;
    if (!d) {
        det.SetxCondUso(QString());
        return;
    }
    bool ok = false;
    det.descEvento = NFeRetEnvEventoTexto(d, "descEvento");
    det.xCorrecao = NFeRetEnvEventoTexto(d, "xCorrecao");
    det.nProt = NFeRetEnvEventoTexto(d, "nProt");
    det.xJust = NFeRetEnvEventoTexto(d, "xJust");
    det.verAplic = NFeRetEnvEventoTexto(d, "verAplic");
    det.IE = NFeRetEnvEventoTexto(d, "IE");
    det.nDoc = NFeRetEnvEventoTexto(d, "nDoc");
    det.xNome = NFeRetEnvEventoTexto(d, "xNome");
    det.hashComprovante = NFeRetEnvEventoTexto(d, "hashComprovante");
    det.nProtEvento = NFeRetEnvEventoTexto(d, "nProtEvento");
    det.idPedidoCancelado = NFeRetEnvEventoTexto(d, "idPedidoCancelado");
    det.xJustMotivo = NFeRetEnvEventoTexto(d, "xJustMotivo");
    det.hashTentativaEntrega = NFeRetEnvEventoTexto(d, "hashTentativaEntrega");
    det.SetxCondUso(NFeRetEnvEventoTexto(d, "xCondUso"));
    det.cOrgaoAutor = NFeRetEnvEventoInteiro(d, "cOrgaoAutor");
    det.nTentativa = NFeRetEnvEventoInteiro(d, "nTentativa");
    det.dhEmi = NFeRetEnvEventoDataHora(d, "dhEmi");
    det.dhEntrega = NFeRetEnvEventoDataHora(d, "dhEntrega");
    det.dhHashComprovante = NFeRetEnvEventoDataHora(d, "dhHashComprovante");
    det.dhTentativaEntrega = NFeRetEnvEventoDataHora(d, "dhTentativaEntrega");
    det.dhHashTentativaEntrega = NFeRetEnvEventoDataHora(d, "dhHashTentativaEntrega");
    det.latGPS = Decimal(d, "latGPS");
    det.longGPS = Decimal(d, "longGPS");
    if (const QString t = NFeRetEnvEventoTexto(d, "tpAutor"); !t.isEmpty()) det.tpAutor = StrToTipoAutor(ok, t);
    if (const QString t = NFeRetEnvEventoTexto(d, "tpNF"); !t.isEmpty()) det.tpNF = StrToTipoNFe(t);
    if (const QString t = NFeRetEnvEventoTexto(d, "tpAutorizacao"); !t.isEmpty()) det.tpAutorizacao = StrToAutorizacao(ok, t);
    det.tpMotivo = StrTotpMotivo(ok, NFeRetEnvEventoTexto(d, "tpMotivo"));

    if (const TDODaXmlNode* dest = NFeRetEnvEventoFilho(d, QStringLiteral("dest"))) {
        det.dest->UF = NFeRetEnvEventoTexto(dest, "UF");
        det.dest->CNPJCPF = CNPJouCPF(dest, "CNPJ", "CPF");
        det.dest->idEstrangeiro = NFeRetEnvEventoTexto(dest, "idEstrangeiro");
        det.dest->IE = NFeRetEnvEventoTexto(dest, "IE");
        det.vNF = Valor(dest, "vNF");
        det.vICMS = Valor(dest, "vICMS");
        det.vST = Valor(dest, "vST");
    }
    // Every authorised party, so that an event read and written again keeps them all.
    for (const TDODaXmlNode* aut : NFeRetEnvEventoTodos(d, QStringLiteral("autXML")))
        det.autXML->New()->CNPJCPF = CNPJouCPF(aut, "CNPJ", "CPF");
    for (const TDODaXmlNode* item : NFeRetEnvEventoTodos(d, QStringLiteral("itemPedido"))) {
        auto* i = det.itemPedido->New();
        i->numItem = Atributo(item, "numItem").toInt();
        if (i->numItem == 0) i->numItem = NFeRetEnvEventoInteiro(item, "numItem");
        i->qtdeItem = Valor(item, "qtdeItem");
    }
    for (const TDODaXmlNode* pag : NFeRetEnvEventoTodos(d, QStringLiteral("detPag"))) {
        auto* p = det.detPag->New();
        p->indPag = StrToIndicadorPagamento(NFeRetEnvEventoTexto(pag, "indPag"));
        if (const QString t = NFeRetEnvEventoTexto(pag, "tPag"); !t.isEmpty()) p->tPag = StrToFormaPagamento(ok, t);
        p->xPag = NFeRetEnvEventoTexto(pag, "xPag");
        p->vPag = Valor(pag, "vPag");
        p->dPag = ConteudoDoNo(NFeRetEnvEventoFilho(pag, QStringLiteral("dPag")), tcxData).toDateTime().date();
        p->CNPJPag = NFeRetEnvEventoTexto(pag, "CNPJPag");
        p->UFPag = NFeRetEnvEventoTexto(pag, "UFPag");
        p->CNPJIF = NFeRetEnvEventoTexto(pag, "CNPJIF");
        if (const QString t = NFeRetEnvEventoTexto(pag, "tBand"); !t.isEmpty()) p->tBand = StrToBandeiraCartao(ok, t);
        p->cAut = NFeRetEnvEventoTexto(pag, "cAut");
        p->CNPJReceb = NFeRetEnvEventoTexto(pag, "CNPJReceb");
        p->UFReceb = NFeRetEnvEventoTexto(pag, "UFReceb");
    }
    LerItensReforma(d, det, ev.tpEvento);
}

void LerEvento(const TDODaXmlNode* inf, TInfEvento& ev)
{
    if (!inf) return;
    ev.Id = Atributo(inf, "Id");
    ev.cOrgao = NFeRetEnvEventoInteiro(inf, "cOrgao");
    ev.tpAmb = StrToTipoAmbiente(NFeRetEnvEventoTexto(inf, "tpAmb"));
    ev.CNPJ = CNPJouCPF(inf, "CNPJ", "CPF");
    ev.chNFe = NFeRetEnvEventoTexto(inf, "chNFe");
    ev.dhEvento = NFeRetEnvEventoDataHora(inf, "dhEvento");
    ev.tpEvento = TipoEvento(inf);
    ev.nSeqEvento = NFeRetEnvEventoInteiro(inf, "nSeqEvento");
    ev.verEvento = NFeRetEnvEventoTexto(inf, "verEvento");
    LerDetalhes(NFeRetEnvEventoFilho(inf, QStringLiteral("detEvento")), ev);
}

} // namespace

bool TRetEventoNFe::LerXml()
{
    MsgErro.clear();
    if (XmlRetorno.isEmpty()) return false;
    auto lote = [this](const TDODaXmlNode* e) {
        versao = Atributo(e, "versao");
        idLote = ConteudoDoNo(NFeRetEnvEventoFilho(e, QStringLiteral("idLote")), tcxInteiro64).toLongLong();
        verAplic = NFeRetEnvEventoTexto(e, "verAplic");
        cOrgao = NFeRetEnvEventoInteiro(e, "cOrgao");
        cStat = NFeRetEnvEventoInteiro(e, "cStat");
        xMotivo = NFeRetEnvEventoTexto(e, "xMotivo");
        if (const QString t = NFeRetEnvEventoTexto(e, "tpAmb"); !t.isEmpty()) tpAmb = StrToTipoAmbiente(t);
        for (const TDODaXmlNode* ret : NFeRetEnvEventoTodos(e, QStringLiteral("retEvento")))
            if (const TDODaXmlNode* inf = NFeRetEnvEventoFilho(ret, QStringLiteral("infEvento")))
                LerResultado(inf, *retEvento->New()->RetInfEvento);
    };
    try {
        TDODaXmlDocument doc;
        doc.CarregarTexto(XmlRetorno);
        const TDODaXmlNode* raiz = doc.Raiz();
        if (!raiz) return true;
        const QString nome = raiz->GetNomeLocal();
        if (nome == u"procEventoNFe" || nome == u"envEvento") {
            versao = Atributo(raiz, "versao");
            LerEvento(NFeRetEnvEventoFilho(NFeRetEnvEventoFilho(raiz, QStringLiteral("evento")), QStringLiteral("infEvento")), *InfEvento);
            lote(raiz);
        } else if (nome == u"NFeDFe") {
            const TDODaXmlNode* proc = NFeRetEnvEventoFilho(NFeRetEnvEventoFilho(raiz, QStringLiteral("procEventoNFe")), QStringLiteral("procEventoNFe"));
            versao = Atributo(proc, "versao");
            LerEvento(NFeRetEnvEventoFilho(NFeRetEnvEventoFilho(proc, QStringLiteral("evento")), QStringLiteral("infEvento")), *InfEvento);
            lote(raiz);
        } else if (nome == u"retEnvEvento") {
            lote(raiz);
        } else if (nome == u"evento") {
            LerEvento(NFeRetEnvEventoFilho(raiz, QStringLiteral("infEvento")), *InfEvento);
        }
        if (const TDODaXmlNode* assinatura = raiz->Filhos().Buscar(QStringLiteral("Signature")))
            LerAssinatura(assinatura, *Signature);
        return true;
    } catch (const std::exception& e) {
        MsgErro = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace doda
