#include "doda/dfe/nfe/DODaNFeRetEnvEvento.h"

#include "doda/dfe/base/DODaXml.h"

#include <exception>

namespace doda {

namespace {

const TDODaXmlNode* Filho(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr;
}

// Every direct child whose qualified name is exactly the name, in document order.
std::vector<TDODaXmlNode*> Todos(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarTodos(nome) : std::vector<TDODaXmlNode*>{};
}

QString Texto(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, QString::fromLatin1(nome)), tcxTexto).toString();
}
int Inteiro(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, QString::fromLatin1(nome)), tcxInteiro).toInt();
}
double Decimal(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, QString::fromLatin1(nome)), tcxDecimal6).toDouble();
}
platform::Currency Valor(const TDODaXmlNode* pai, const char* nome) { return platform::Currency(Decimal(pai, nome)); }
QDateTime DataHora(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(Filho(pai, QString::fromLatin1(nome)), tcxDataHora).toDateTime();
}
QString Atributo(const TDODaXmlNode* no, const char* nome)
{
    return no ? LerAtributo(no->Atributos().Buscar(QString::fromLatin1(nome))) : QString();
}

TDODaTipoEvento TipoEvento(const TDODaXmlNode* pai)
{
    bool ok = false;
    return StrToTipoEventoNFe(ok, Texto(pai, "tpEvento"));
}

QString CNPJouCPF(const TDODaXmlNode* pai, const char* cnpj, const char* cpf)
{
    const TDODaXmlNode* no = Filho(pai, QString::fromLatin1(cnpj));
    return no ? ConteudoDoNo(no, tcxTexto).toString() : Texto(pai, cpf);
}

void LerResultado(const TDODaXmlNode* r, TRetInfEvento& ret)
{
    ret.XML = r->GetXmlExterno();
    ret.Id = Atributo(r, "Id");
    ret.tpAmb = StrToTipoAmbiente(Texto(r, "tpAmb"));
    ret.verAplic = Texto(r, "verAplic");
    ret.cOrgao = Inteiro(r, "cOrgao");
    ret.cStat = Inteiro(r, "cStat");
    ret.xMotivo = Texto(r, "xMotivo");
    ret.chNFe = Texto(r, "chNFe");
    ret.tpEvento = TipoEvento(r);
    ret.xEvento = Texto(r, "xEvento");
    ret.nSeqEvento = Inteiro(r, "nSeqEvento");
    ret.CNPJDest = Texto(r, "CNPJDest");
    if (ret.CNPJDest.isEmpty()) ret.CNPJDest = Texto(r, "CPFDest");
    ret.emailDest = Texto(r, "emailDest");
    ret.cOrgaoAutor = Inteiro(r, "cOrgaoAutor");
    ret.dhRegEvento = DataHora(r, "dhRegEvento");
    ret.nProt = Texto(r, "nProt");
    for (const TDODaXmlNode* pend : Todos(r, QStringLiteral("chNFePend")))
        ret.chNFePend->New()->chNFePend = Texto(pend, "chNFePend");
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
    const TDODaXmlNode* ibs = Filho(g, QStringLiteral("gIBS"));
    const TDODaXmlNode* cbs = Filho(g, QStringLiteral("gCBS"));
    if (ibs || cbs || Filho(g, QStringLiteral("vBC"))) {
        i.vBCCredPres = Decimal(g, "vBC");
        const QString codigo = Texto(ibs ? ibs : cbs, "cCredPres");
        if (!codigo.isEmpty()) i.cCredPres = StrToCCredPres(codigo);
    } else {
        i.vBCCredPres = Decimal(g, "vBCCredPres");
        i.cCredPres = StrToCCredPres(Texto(g, "cCredPres"));
        ibs = Filho(g, QStringLiteral("gIBSCredPres"));
        cbs = Filho(g, QStringLiteral("gCBSCredPres"));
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
    case teCancSubst: det.chNFeRef = Texto(d, "chNFeRef"); break;
    case teCancGenerico:
        det.tpEventoAut = Texto(d, "tpEventoAut");
        det.nProtEvento = Texto(d, "nProtEvento");
        break;
    case teImporALCZFM:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gConsumo"))) {
            auto* i = det.gConsumoZFM->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qtde = Decimal(e, "qtde");
                i->gControleEstoque->unidade = Texto(e, "unidade");
            }
        }
        break;
    case tePerecPerdaRouboFurtoTranspContratFornec:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gPerecimento"))) {
            auto* i = det.gPerecimentoForn->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qPerecimento = Decimal(e, "qPerecimento");
                i->gControleEstoque->uPerecimento = Texto(e, "uPerecimento");
                i->gControleEstoque->vIBS = Decimal(e, "vIBS");
                i->gControleEstoque->vCBS = Decimal(e, "vCBS");
            }
        }
        break;
    case teFornecNaoRealizPagAntec:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gItemNaoFornecido"))) {
            auto* i = det.gItemNaoFornecido->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qNaoFornecida = Decimal(e, "qNaoFornecida");
                i->gControleEstoque->uNaoFornecida = Texto(e, "uNaoFornecida");
            }
        }
        break;
    case teSolicApropCredPres:
        // "gCredPres" as the schema names it; "gCredPresOper" as earlier requests were written.
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gCredPres")))
            LerCredPres(g, *det.gCredPres->New(), ++n);
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gCredPresOper")))
            LerCredPres(g, *det.gCredPres->New(), ++n);
        break;
    case teDestItemConsPessoal:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gConsumo"))) {
            auto* i = det.gConsumo->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qConsumo = Decimal(e, "qConsumo");
                i->gControleEstoque->uConsumo = Texto(e, "uConsumo");
            }
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("DFeReferenciado"))) {
                i->DFeReferenciado->nItem = Inteiro(e, "nItem");
                i->DFeReferenciado->chaveAcesso = Texto(e, "chaveAcesso");
            }
        }
        break;
    case tePerecPerdaRouboFurtoTranspContratAqu:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gPerecimento"))) {
            auto* i = det.gPerecimento->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qPerecimento = Decimal(e, "qPerecimento");
                i->gControleEstoque->uPerecimento = Texto(e, "uPerecimento");
            }
        }
        break;
    case teAceiteDebitoApuracaoNotaCredito:
    case teManifPedTransfCredIBSSucessao:
    case teManifPedTransfCredCBSSucessao: det.SetIndAceitacao(StrToIndAceitacao(Texto(d, "indAceitacao"))); break;
    case teImobilizacaoItem:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gImobilizacao"))) {
            auto* i = det.gImobilizacao->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qImobilizado = Decimal(e, "qImobilizado");
                i->gControleEstoque->uImobilizado = Texto(e, "uImobilizado");
            }
        }
        break;
    case teSolicApropCredCombustivel:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gConsumoComb"))) {
            auto* i = det.gConsumoComb->New();
            LerValores(g, *i, ++n);
            if (const TDODaXmlNode* e = Filho(g, QStringLiteral("gControleEstoque"))) {
                i->gControleEstoque->qComb = Decimal(e, "qComb");
                i->gControleEstoque->uComb = Texto(e, "uComb");
            }
        }
        break;
    case teSolicApropCredBensServicos:
        for (const TDODaXmlNode* g : Todos(d, QStringLiteral("gCredito"))) {
            auto* i = det.gCredito->New();
            i->nItem = ++n;
            i->vCredIBS = Decimal(g, "vCredIBS");
            i->vCredCBS = Decimal(g, "vCredCBS");
        }
        break;
    case teAtualizacaoDataPrevisaoEntrega:
        det.dPrevEntrega = ConteudoDoNo(Filho(d, QStringLiteral("dPrevEntrega")), tcxData).toDateTime().date();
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
    det.descEvento = Texto(d, "descEvento");
    det.xCorrecao = Texto(d, "xCorrecao");
    det.nProt = Texto(d, "nProt");
    det.xJust = Texto(d, "xJust");
    det.verAplic = Texto(d, "verAplic");
    det.IE = Texto(d, "IE");
    det.nDoc = Texto(d, "nDoc");
    det.xNome = Texto(d, "xNome");
    det.hashComprovante = Texto(d, "hashComprovante");
    det.nProtEvento = Texto(d, "nProtEvento");
    det.idPedidoCancelado = Texto(d, "idPedidoCancelado");
    det.xJustMotivo = Texto(d, "xJustMotivo");
    det.hashTentativaEntrega = Texto(d, "hashTentativaEntrega");
    det.SetxCondUso(Texto(d, "xCondUso"));
    det.cOrgaoAutor = Inteiro(d, "cOrgaoAutor");
    det.nTentativa = Inteiro(d, "nTentativa");
    det.dhEmi = DataHora(d, "dhEmi");
    det.dhEntrega = DataHora(d, "dhEntrega");
    det.dhHashComprovante = DataHora(d, "dhHashComprovante");
    det.dhTentativaEntrega = DataHora(d, "dhTentativaEntrega");
    det.dhHashTentativaEntrega = DataHora(d, "dhHashTentativaEntrega");
    det.latGPS = Decimal(d, "latGPS");
    det.longGPS = Decimal(d, "longGPS");
    if (const QString t = Texto(d, "tpAutor"); !t.isEmpty()) det.tpAutor = StrToTipoAutor(ok, t);
    if (const QString t = Texto(d, "tpNF"); !t.isEmpty()) det.tpNF = StrToTipoNFe(t);
    if (const QString t = Texto(d, "tpAutorizacao"); !t.isEmpty()) det.tpAutorizacao = StrToAutorizacao(ok, t);
    det.tpMotivo = StrTotpMotivo(ok, Texto(d, "tpMotivo"));

    if (const TDODaXmlNode* dest = Filho(d, QStringLiteral("dest"))) {
        det.dest->UF = Texto(dest, "UF");
        det.dest->CNPJCPF = CNPJouCPF(dest, "CNPJ", "CPF");
        det.dest->idEstrangeiro = Texto(dest, "idEstrangeiro");
        det.dest->IE = Texto(dest, "IE");
        det.vNF = Valor(dest, "vNF");
        det.vICMS = Valor(dest, "vICMS");
        det.vST = Valor(dest, "vST");
    }
    // Every authorised party, so that an event read and written again keeps them all.
    for (const TDODaXmlNode* aut : Todos(d, QStringLiteral("autXML")))
        det.autXML->New()->CNPJCPF = CNPJouCPF(aut, "CNPJ", "CPF");
    for (const TDODaXmlNode* item : Todos(d, QStringLiteral("itemPedido"))) {
        auto* i = det.itemPedido->New();
        i->numItem = Atributo(item, "numItem").toInt();
        if (i->numItem == 0) i->numItem = Inteiro(item, "numItem");
        i->qtdeItem = Valor(item, "qtdeItem");
    }
    for (const TDODaXmlNode* pag : Todos(d, QStringLiteral("detPag"))) {
        auto* p = det.detPag->New();
        p->indPag = StrToIndicadorPagamento(Texto(pag, "indPag"));
        if (const QString t = Texto(pag, "tPag"); !t.isEmpty()) p->tPag = StrToFormaPagamento(ok, t);
        p->xPag = Texto(pag, "xPag");
        p->vPag = Valor(pag, "vPag");
        p->dPag = ConteudoDoNo(Filho(pag, QStringLiteral("dPag")), tcxData).toDateTime().date();
        p->CNPJPag = Texto(pag, "CNPJPag");
        p->UFPag = Texto(pag, "UFPag");
        p->CNPJIF = Texto(pag, "CNPJIF");
        if (const QString t = Texto(pag, "tBand"); !t.isEmpty()) p->tBand = StrToBandeiraCartao(ok, t);
        p->cAut = Texto(pag, "cAut");
        p->CNPJReceb = Texto(pag, "CNPJReceb");
        p->UFReceb = Texto(pag, "UFReceb");
    }
    LerItensReforma(d, det, ev.tpEvento);
}

void LerEvento(const TDODaXmlNode* inf, TInfEvento& ev)
{
    if (!inf) return;
    ev.Id = Atributo(inf, "Id");
    ev.cOrgao = Inteiro(inf, "cOrgao");
    ev.tpAmb = StrToTipoAmbiente(Texto(inf, "tpAmb"));
    ev.CNPJ = CNPJouCPF(inf, "CNPJ", "CPF");
    ev.chNFe = Texto(inf, "chNFe");
    ev.dhEvento = DataHora(inf, "dhEvento");
    ev.tpEvento = TipoEvento(inf);
    ev.nSeqEvento = Inteiro(inf, "nSeqEvento");
    ev.verEvento = Texto(inf, "verEvento");
    LerDetalhes(Filho(inf, QStringLiteral("detEvento")), ev);
}

} // namespace

bool TRetEventoNFe::LerXml()
{
    MsgErro.clear();
    if (XmlRetorno.isEmpty()) return false;
    auto lote = [this](const TDODaXmlNode* e) {
        versao = Atributo(e, "versao");
        idLote = ConteudoDoNo(Filho(e, QStringLiteral("idLote")), tcxInteiro64).toLongLong();
        verAplic = Texto(e, "verAplic");
        cOrgao = Inteiro(e, "cOrgao");
        cStat = Inteiro(e, "cStat");
        xMotivo = Texto(e, "xMotivo");
        if (const QString t = Texto(e, "tpAmb"); !t.isEmpty()) tpAmb = StrToTipoAmbiente(t);
        for (const TDODaXmlNode* ret : Todos(e, QStringLiteral("retEvento")))
            if (const TDODaXmlNode* inf = Filho(ret, QStringLiteral("infEvento")))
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
            LerEvento(Filho(Filho(raiz, QStringLiteral("evento")), QStringLiteral("infEvento")), *InfEvento);
            lote(raiz);
        } else if (nome == u"NFeDFe") {
            const TDODaXmlNode* proc = Filho(Filho(raiz, QStringLiteral("procEventoNFe")), QStringLiteral("procEventoNFe"));
            versao = Atributo(proc, "versao");
            LerEvento(Filho(Filho(proc, QStringLiteral("evento")), QStringLiteral("infEvento")), *InfEvento);
            lote(raiz);
        } else if (nome == u"retEnvEvento") {
            lote(raiz);
        } else if (nome == u"evento") {
            LerEvento(Filho(raiz, QStringLiteral("infEvento")), *InfEvento);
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
