#include "business/fiscal/records/nfe/uniDataNfeMapa.h"

#include "business/fiscal/integration/uniDodaEnums.h"
#include "case/libCaseManager.h"
#include "core/libDBManager.h"
#include "core/libtext.h"
#include "doda/dfe/nfe/DODaNFeClasses.h"
#include "platform/base/Currency.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Field.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDialogs.h"

#include <QHash>

#include <array>
#include <QRegularExpression>

#include <type_traits>

namespace ordavo::nfemapa {

using namespace doda;
using platform::Currency;
using platform::data::TField;
using platform::data::TSQLQuery;

namespace {

template <class>
inline constexpr bool kMapaSemTipo = false;

// A postal code: the digits of the trimmed text as a whole number, 0 without any.
int MapaCep(const QString& texto)
{
    QString digitos;
    for (QChar c : texto.trimmed())
        if (c >= u'0' && c <= u'9') digitos += c;
    return digitos.isEmpty() ? 0 : digitos.left(9).toInt();
}

template <char T, class M>
void MapaLer(const TField& f, M& m)
{
    if constexpr (std::is_same_v<M, QString>) {
        m = f.AsString();
    } else if constexpr (std::is_same_v<M, int>) {
        if constexpr (T == 'c')
            m = MapaCep(f.AsString());
        else
            m = f.IsNull() ? 0 : f.AsInteger();
    } else if constexpr (std::is_same_v<M, Currency>) {
        m = f.IsNull() ? Currency() : f.AsCurrency();
    } else if constexpr (std::is_same_v<M, double>) {
        m = f.IsNull() ? 0.0 : f.AsFloat();
    } else if constexpr (std::is_same_v<M, QDate>) {
        if (!f.IsNull()) m = f.AsDate();
    } else if constexpr (OvEnum<M>) {
        // an empty column keeps a "none" value of the model that has no identifier (an unset card
        // brand, say): the first identifier would invent one
        const int atual = int(m);
        if (f.AsString().isEmpty() && (atual < 0 || atual >= TOvEnumHelper<M>::Info().Count())) return;
        m = TOvEnumHelper<M>::StringToEnum(f.AsString());
    } else {
        static_assert(kMapaSemTipo<M>, "a column of a kind the mapping does not know");
    }
}

template <char T, class M>
std::optional<QVariant> MapaValor(const M& m)
{
    if constexpr (std::is_same_v<M, QString>) {
        return QVariant(m);
    } else if constexpr (std::is_same_v<M, int>) {
        if constexpr (T == 'c')
            return QVariant(QString::number(m));
        else
            return QVariant(m);
    } else if constexpr (std::is_same_v<M, Currency>) {
        return QVariant::fromValue(m);
    } else if constexpr (std::is_same_v<M, double>) {
        return QVariant(m);
    } else if constexpr (std::is_same_v<M, QDate>) {
        if (!m.isValid()) return std::nullopt;
        return QVariant(m);
    } else if constexpr (OvEnum<M>) {
        const int valor = int(m);
        if (valor < 0 || valor >= TOvEnumHelper<M>::Info().Count()) return std::nullopt; // none: stored empty
        return QVariant(TOvEnumHelper<M>::EnumToString(m));
    } else {
        static_assert(kMapaSemTipo<M>, "a column of a kind the mapping does not know");
    }
}

// A column that holds the member the accessor `A` (a captureless lambda) reaches.
template <class R, char T, class A>
TNfeColuna<R> MapaColuna(const char* nome, A)
{
    return {nome, T, [](const TNfeLinha&, const TField& f, R& r) { MapaLer<T>(f, A{}(r)); },
            [](const R& r) -> std::optional<QVariant> { return MapaValor<T>(A{}(r)); }};
}

// A column with its own reading and writing.
template <class R>
TNfeColuna<R> MapaEspecial(const char* nome, char tipo, decltype(TNfeColuna<R>::Ler) ler,
                           decltype(TNfeColuna<R>::Valor) valor)
{
    return {nome, tipo, ler, valor};
}

#define NFE_COL(nome, tipo, expr) MapaColuna<R, tipo>(nome, [](auto& r) -> auto& { return r.expr; })

// ---- date and time pairs

// The date column with the time column `hora` of the same row; the document's value stays when the
// date is empty.
QDateTime MapaDataHora(const TNfeLinha& linha, const TField& data, const char* hora, const QDateTime& atual)
{
    if (data.IsNull()) return atual;
    const TField* h = linha.Campo(QString::fromLatin1(hora));
    if (!h) throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + QString::fromLatin1(hora));
    return QDateTime(data.AsDate(), h->IsNull() ? QTime(0, 0) : h->AsTime());
}

std::optional<QVariant> MapaData(const QDateTime& v)
{
    if (!v.isValid()) return std::nullopt;
    return QVariant(v.date());
}

std::optional<QVariant> MapaHora(const QDateTime& v)
{
    if (!v.isValid()) return std::nullopt;
    return QVariant(v.time());
}

// ---- list columns

// One line "a=b": the text before the first "=" and everything after it (no "=": empty and all).
std::pair<QString, QString> MapaPar(const QString& linha)
{
    const qsizetype i = linha.indexOf(u'=');
    if (i < 0) return {QString(), linha};
    return {linha.left(i), linha.mid(i + 1)};
}

// The lines of a list column, each trimmed, blank ones left out.
QStringList MapaLinhasCheias(const QString& texto)
{
    QStringList r;
    for (const QString& l : LinhasLista(texto.trimmed()))
        if (!l.trimmed().isEmpty()) r << l.trimmed();
    return r;
}

std::optional<QVariant> MapaJuntar(const QStringList& linhas, bool sempre)
{
    const QString t = linhas.join(QStringLiteral("\r\n")).trimmed();
    if (t.isEmpty() && !sempre) return std::nullopt;
    return QVariant(t);
}

// Process origin codes in the order of the component's values, and the act codes after taNenhum.
const QStringList kMapaIndProc{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("9")};
const QStringList kMapaTpAto{QString(), QStringLiteral("08"), QStringLiteral("10"), QStringLiteral("12"),
                             QStringLiteral("14"), QStringLiteral("15")};

void MapaLerProcRef(const QString& texto, TprocRefCollection& lista)
{
    for (const QString& l : MapaLinhasCheias(texto)) {
        const QStringList partes = l.split(u'=');
        TprocRefCollectionItem& p = *lista.New();
        p.nProc = partes.value(0);
        const qsizetype ind = kMapaIndProc.indexOf(partes.value(1));
        p.indProc = static_cast<TdfeIndProc>(ind < 0 ? 0 : ind);
        const QString ato = partes.value(2);
        const qsizetype a = ato.isEmpty() ? -1 : kMapaTpAto.indexOf(ato);
        p.tpAto = static_cast<TtpAto>(a < 0 ? 0 : a);
    }
}

std::optional<QVariant> MapaValorProcRef(const TprocRefCollection& lista)
{
    QStringList linhas;
    for (const TprocRefCollectionItem* p : lista) {
        QString l = p->nProc + u'=' + kMapaIndProc.value(int(p->indProc));
        if (p->tpAto != TtpAto::taNenhum) l += u'=' + kMapaTpAto.value(int(p->tpAto));
        linhas << l;
    }
    return MapaJuntar(linhas, false);
}

void MapaErroCana(const QString& valor, const char* campo, const char* fim)
{
    DialogError(QStringLiteral("Valor \"") + valor + QStringLiteral("\" informado para \"") + QString::fromLatin1(campo) +
                QStringLiteral("\"") + QString::fromUtf8(fim));
}

const char kMapaFimDia[] = " em aquisição diária de cana é inválido!";
const char kMapaFimDeduc[] = " em deduções na aquisição de cana é inválido!";

void MapaLerForDia(const QString& texto, TForDiaCollection& lista)
{
    for (const QString& l : MapaLinhasCheias(texto)) {
        const auto [dia, qtde] = MapaPar(l);
        TForDiaCollectionItem& e = *lista.New();
        bool ok = false;
        e.dia = dia.trimmed().toInt(&ok);
        if (!ok) {
            e.dia = 0;
            MapaErroCana(dia, "dia", kMapaFimDia);
        }
        if (!Currency::TryFromString(qtde, e.qtde)) {
            e.qtde = Currency();
            MapaErroCana(qtde, "qtde", kMapaFimDia);
        }
    }
}

void MapaLerDeduc(const QString& texto, TDeducCollection& lista)
{
    for (const QString& l : MapaLinhasCheias(texto)) {
        const auto [xDed, vDed] = MapaPar(l);
        TDeducCollectionItem& e = *lista.New();
        e.xDed = xDed;
        if (!Currency::TryFromString(vDed, e.vDed)) {
            e.vDed = Currency();
            MapaErroCana(vDed, "vDed", kMapaFimDeduc);
        }
    }
}

template <class L>
void MapaLerObs(const QString& texto, L& lista)
{
    for (const QString& l : MapaLinhasCheias(texto)) {
        const auto [campo, valor] = MapaPar(l);
        auto& o = *lista.New();
        o.xCampo = campo;
        o.xTexto = valor;
    }
}

template <class L>
std::optional<QVariant> MapaValorObs(const L& lista)
{
    QStringList linhas;
    for (const auto* o : lista) linhas << o->xCampo + u'=' + o->xTexto;
    return MapaJuntar(linhas, false);
}

// A list of one text member per entry, read line by line as the lines stand.
template <class L, class A>
void MapaLerSimples(const QString& texto, L& lista, A membro)
{
    for (const QString& l : LinhasLista(texto)) membro(*lista.New()) = l;
}

template <class L, class A>
QStringList MapaLinhasSimples(const L& lista, A membro)
{
    QStringList linhas;
    for (const auto* e : lista) linhas << membro(*e);
    return linhas;
}

const TField& MapaCampo(const TNfeLinha& linha, const char* nome)
{
    const TField* f = linha.Campo(QString::fromLatin1(nome));
    if (!f) throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + QString::fromLatin1(nome));
    return *f;
}

// ---- the tables

TNfeTabela<TNFe> MapaTabelaNfe()
{
    using R = TNFe;
    return {
        NFE_COL("NFE_INFNFE_VERSAO", 'n', infNFe->versao),
        NFE_COL("NFE_IDE_CUF", 'i', ide->cUF),
        NFE_COL("NFE_IDE_CNF", 'i', ide->cNF),
        NFE_COL("NFE_IDE_NATOP", 't', ide->natOp),
        NFE_COL("NFE_IDE_MOD", 'i', ide->mod),
        NFE_COL("NFE_IDE_SERIE", 'i', ide->serie),
        NFE_COL("NFE_IDE_NNF", 'i', ide->nNF),
        MapaEspecial<R>(
            "NFE_IDE_DEMI", 'd',
            [](const TNfeLinha& l, const TField& f, R& r) { r.ide->dEmi = MapaDataHora(l, f, "NFE_IDE_HEMI", r.ide->dEmi); },
            [](const R& r) { return MapaData(r.ide->dEmi); }),
        MapaEspecial<R>("NFE_IDE_HEMI", 'h', nullptr, [](const R& r) { return MapaHora(r.ide->dEmi); }),
        MapaEspecial<R>(
            "NFE_IDE_DSAIENT", 'd',
            [](const TNfeLinha& l, const TField& f, R& r) {
                r.ide->dSaiEnt = MapaDataHora(l, f, "NFE_IDE_HSAIENT", r.ide->dSaiEnt);
            },
            [](const R& r) { return MapaData(r.ide->dSaiEnt); }),
        MapaEspecial<R>("NFE_IDE_HSAIENT", 'h', nullptr, [](const R& r) { return MapaHora(r.ide->dSaiEnt); }),
        NFE_COL("NFE_IDE_TPNF", 'e', ide->tpNF),
        NFE_COL("NFE_IDE_IDDEST", 'e', ide->idDest),
        NFE_COL("NFE_IDE_CMUNFG", 'i', ide->cMunFG),
        NFE_COL("NFE_IDE_CINDOP", 't', ide->cIndOp),
        MapaEspecial<R>("NFE_IDE_DPREVENTREGA", 'd', nullptr,
                        [](const R& r) -> std::optional<QVariant> {
                            return r.ide->dPrevEntrega.isValid() ? QVariant(r.ide->dPrevEntrega) : QVariant();
                        }),
        NFE_COL("NFE_IDE_CMUNFGIBS", 'i', ide->cMunFGIBS),
        NFE_COL("NFE_IDE_TPNFDEBITO", 'e', ide->tpNFDebito),
        NFE_COL("NFE_IDE_TPNFCREDITO", 'e', ide->tpNFCredito),
        NFE_COL("NFE_IDE_TPIMP", 'e', ide->tpImp),
        NFE_COL("NFE_IDE_TPEMIS", 'e', ide->tpEmis),
        NFE_COL("NFE_IDE_TPAMB", 'e', ide->tpAmb),
        NFE_COL("NFE_IDE_FINNFE", 'e', ide->finNFe),
        NFE_COL("NFE_IDE_INDFINAL", 'e', ide->indFinal),
        NFE_COL("NFE_IDE_INDPRES", 'e', ide->indPres),
        NFE_COL("NFE_IDE_INDINTERMED", 'e', ide->indIntermed),
        NFE_COL("NFE_IDE_PROCEMI", 'e', ide->procEmi),
        NFE_COL("NFE_IDE_VERPROC", 't', ide->verProc),
        MapaEspecial<R>(
            "NFE_IDE_DCONT", 'd',
            [](const TNfeLinha& l, const TField& f, R& r) { r.ide->dhCont = MapaDataHora(l, f, "NFE_IDE_HCONT", r.ide->dhCont); },
            [](const R& r) { return MapaData(r.ide->dhCont); }),
        MapaEspecial<R>("NFE_IDE_HCONT", 'h', nullptr, [](const R& r) { return MapaHora(r.ide->dhCont); }),
        NFE_COL("NFE_IDE_XJUST", 't', ide->xJust),
        NFE_COL("NFE_IDE_GCOMPRAGOV_TPENTEGOV", 'e', ide->gCompraGov->tpEnteGov),
        NFE_COL("NFE_IDE_GCOMPRAGOV_PREDUTOR", 'n', ide->gCompraGov->pRedutor),
        NFE_COL("NFE_IDE_GCOMPRAGOV_TPOPERGOV", 'e', ide->gCompraGov->tpOperGov),
        MapaEspecial<R>(
            "NFE_IDE_GCOMPRAGOV_REFDFEANT", 'l',
            [](const TNfeLinha&, const TField& f, R& r) {
                MapaLerSimples(f.AsString(), *r.ide->gCompraGov->refDFeAnt,
                               [](TDFErefCollectionItem& e) -> QString& { return e.refDFeAnt; });
            },
            [](const R& r) {
                return MapaJuntar(MapaLinhasSimples(*r.ide->gCompraGov->refDFeAnt,
                                                    [](const TDFErefCollectionItem& e) { return e.refDFeAnt; }),
                                  true);
            }),
        MapaEspecial<R>(
            "NFE_IDE_GPAGANTECIPADO_REFNFE", 'l',
            [](const TNfeLinha&, const TField& f, R& r) {
                r.ide->gPagAntecipado->refNFe->Clear();
                MapaLerSimples(f.AsString(), *r.ide->gPagAntecipado->refNFe,
                               [](TrefDFePagAntCollectionItem& e) -> QString& { return e.refNFe; });
            },
            [](const R& r) {
                return MapaJuntar(MapaLinhasSimples(*r.ide->gPagAntecipado->refNFe,
                                                    [](const TrefDFePagAntCollectionItem& e) { return e.refNFe; }),
                                  false);
            }),
        NFE_COL("NFE_EMIT_CNPJCPF", 't', emit->CNPJCPF),
        NFE_COL("NFE_EMIT_XNOME", 't', emit->xNome),
        NFE_COL("NFE_EMIT_XFANT", 't', emit->xFant),
        NFE_COL("NFE_EMIT_IE", 't', emit->IE),
        NFE_COL("NFE_EMIT_IEST", 't', emit->IEST),
        NFE_COL("NFE_EMIT_IM", 't', emit->IM),
        NFE_COL("NFE_EMIT_CNAE", 't', emit->CNAE),
        NFE_COL("NFE_EMIT_CRT", 'e', emit->CRT),
        NFE_COL("NFE_EMIT_ISUFEMIT", 't', emit->ISUFEmit),
        NFE_COL("NFE_EMIT_ENDEREMIT_XLGR", 't', emit->enderEmit->xLgr),
        NFE_COL("NFE_EMIT_ENDEREMIT_NRO", 't', emit->enderEmit->nro),
        NFE_COL("NFE_EMIT_ENDEREMIT_XCPL", 't', emit->enderEmit->xCpl),
        NFE_COL("NFE_EMIT_ENDEREMIT_XBAIRRO", 't', emit->enderEmit->xBairro),
        NFE_COL("NFE_EMIT_ENDEREMIT_CMUN", 'i', emit->enderEmit->cMun),
        NFE_COL("NFE_EMIT_ENDEREMIT_XMUN", 't', emit->enderEmit->xMun),
        NFE_COL("NFE_EMIT_ENDEREMIT_UF", 't', emit->enderEmit->UF),
        NFE_COL("NFE_EMIT_ENDEREMIT_CEP", 'c', emit->enderEmit->CEP),
        NFE_COL("NFE_EMIT_ENDEREMIT_CPAIS", 'i', emit->enderEmit->cPais),
        NFE_COL("NFE_EMIT_ENDEREMIT_XPAIS", 't', emit->enderEmit->xPais),
        NFE_COL("NFE_EMIT_ENDEREMIT_FONE", 't', emit->enderEmit->fone),
        NFE_COL("NFE_AVULSA_CNPJ", 't', avulsa->CNPJ),
        NFE_COL("NFE_AVULSA_XORGAO", 't', avulsa->xOrgao),
        NFE_COL("NFE_AVULSA_MATR", 't', avulsa->matr),
        NFE_COL("NFE_AVULSA_XAGENTE", 't', avulsa->xAgente),
        NFE_COL("NFE_AVULSA_FONE", 't', avulsa->fone),
        NFE_COL("NFE_AVULSA_UF", 't', avulsa->UF),
        NFE_COL("NFE_AVULSA_NDAR", 't', avulsa->nDAR),
        NFE_COL("NFE_AVULSA_DEMI", 'd', avulsa->dEmi),
        NFE_COL("NFE_AVULSA_VDAR", 'n', avulsa->vDAR),
        NFE_COL("NFE_AVULSA_REPEMI", 't', avulsa->repEmi),
        NFE_COL("NFE_AVULSA_DPAG", 'd', avulsa->dPag),
        NFE_COL("NFE_DEST_CNPJCPF", 't', dest->CNPJCPF),
        NFE_COL("NFE_DEST_IDESTRANGEIRO", 't', dest->idEstrangeiro),
        NFE_COL("NFE_DEST_XNOME", 't', dest->xNome),
        NFE_COL("NFE_DEST_INDIEDEST", 'e', dest->indIEDest),
        NFE_COL("NFE_DEST_IE", 't', dest->IE),
        NFE_COL("NFE_DEST_ISUF", 't', dest->ISUF),
        NFE_COL("NFE_DEST_IM", 't', dest->IM),
        NFE_COL("NFE_DEST_EMAIL", 't', dest->email),
        NFE_COL("NFE_DEST_ENDERDEST_XLGR", 't', dest->enderDest->xLgr),
        NFE_COL("NFE_DEST_ENDERDEST_NRO", 't', dest->enderDest->nro),
        NFE_COL("NFE_DEST_ENDERDEST_XCPL", 't', dest->enderDest->xCpl),
        NFE_COL("NFE_DEST_ENDERDEST_XBAIRRO", 't', dest->enderDest->xBairro),
        NFE_COL("NFE_DEST_ENDERDEST_CMUN", 'i', dest->enderDest->cMun),
        NFE_COL("NFE_DEST_ENDERDEST_XMUN", 't', dest->enderDest->xMun),
        NFE_COL("NFE_DEST_ENDERDEST_UF", 't', dest->enderDest->UF),
        NFE_COL("NFE_DEST_ENDERDEST_CEP", 'c', dest->enderDest->CEP),
        NFE_COL("NFE_DEST_ENDERDEST_CPAIS", 'i', dest->enderDest->cPais),
        NFE_COL("NFE_DEST_ENDERDEST_XPAIS", 't', dest->enderDest->xPais),
        NFE_COL("NFE_DEST_ENDERDEST_FONE", 't', dest->enderDest->fone),
        NFE_COL("NFE_RETIRADA_CNPJCPF", 't', retirada->CNPJCPF),
        NFE_COL("NFE_RETIRADA_XNOME", 't', retirada->xNome),
        NFE_COL("NFE_RETIRADA_XLGR", 't', retirada->xLgr),
        NFE_COL("NFE_RETIRADA_NRO", 't', retirada->nro),
        NFE_COL("NFE_RETIRADA_XCPL", 't', retirada->xCpl),
        NFE_COL("NFE_RETIRADA_XBAIRRO", 't', retirada->xBairro),
        NFE_COL("NFE_RETIRADA_CMUN", 'i', retirada->cMun),
        NFE_COL("NFE_RETIRADA_XMUN", 't', retirada->xMun),
        NFE_COL("NFE_RETIRADA_UF", 't', retirada->UF),
        NFE_COL("NFE_RETIRADA_CEP", 'c', retirada->CEP),
        NFE_COL("NFE_RETIRADA_CPAIS", 'i', retirada->cPais),
        NFE_COL("NFE_RETIRADA_XPAIS", 't', retirada->xPais),
        NFE_COL("NFE_RETIRADA_FONE", 't', retirada->fone),
        NFE_COL("NFE_RETIRADA_EMAIL", 't', retirada->email),
        NFE_COL("NFE_RETIRADA_IE", 't', retirada->IE),
        NFE_COL("NFE_ENTREGA_CNPJCPF", 't', entrega->CNPJCPF),
        NFE_COL("NFE_ENTREGA_XNOME", 't', entrega->xNome),
        NFE_COL("NFE_ENTREGA_XLGR", 't', entrega->xLgr),
        NFE_COL("NFE_ENTREGA_NRO", 't', entrega->nro),
        NFE_COL("NFE_ENTREGA_XCPL", 't', entrega->xCpl),
        NFE_COL("NFE_ENTREGA_XBAIRRO", 't', entrega->xBairro),
        NFE_COL("NFE_ENTREGA_CMUN", 'i', entrega->cMun),
        NFE_COL("NFE_ENTREGA_XMUN", 't', entrega->xMun),
        NFE_COL("NFE_ENTREGA_UF", 't', entrega->UF),
        NFE_COL("NFE_ENTREGA_CEP", 'c', entrega->CEP),
        NFE_COL("NFE_ENTREGA_CPAIS", 'i', entrega->cPais),
        NFE_COL("NFE_ENTREGA_XPAIS", 't', entrega->xPais),
        NFE_COL("NFE_ENTREGA_FONE", 't', entrega->fone),
        NFE_COL("NFE_ENTREGA_EMAIL", 't', entrega->email),
        NFE_COL("NFE_ENTREGA_IE", 't', entrega->IE),
        MapaEspecial<R>(
            "NFE_AUTXML_CNPJCPF", 'l',
            [](const TNfeLinha&, const TField& f, R& r) {
                MapaLerSimples(f.AsString(), *r.autXML, [](TautXMLCollectionItem& e) -> QString& { return e.CNPJCPF; });
            },
            [](const R& r) {
                return MapaJuntar(MapaLinhasSimples(*r.autXML, [](const TautXMLCollectionItem& e) { return e.CNPJCPF; }),
                                  true);
            }),
        NFE_COL("NFE_TOTAL_ICMSTOT_VBC", 'n', total->ICMSTot->vBC),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMS", 'n', total->ICMSTot->vICMS),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMSDESON", 'n', total->ICMSTot->vICMSDeson),
        NFE_COL("NFE_TOTAL_ICMSTOT_VFCPUFDEST", 'n', total->ICMSTot->vFCPUFDest),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMSUFDEST", 'n', total->ICMSTot->vICMSUFDest),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMSUFREMET", 'n', total->ICMSTot->vICMSUFRemet),
        NFE_COL("NFE_TOTAL_ICMSTOT_VFCP", 'n', total->ICMSTot->vFCP),
        NFE_COL("NFE_TOTAL_ICMSTOT_VBCST", 'n', total->ICMSTot->vBCST),
        NFE_COL("NFE_TOTAL_ICMSTOT_VST", 'n', total->ICMSTot->vST),
        NFE_COL("NFE_TOTAL_ICMSTOT_VFCPST", 'n', total->ICMSTot->vFCPST),
        NFE_COL("NFE_TOTAL_ICMSTOT_VFCPSTRET", 'n', total->ICMSTot->vFCPSTRet),
        NFE_COL("NFE_TOTAL_ICMSTOT_VPROD", 'n', total->ICMSTot->vProd),
        NFE_COL("NFE_TOTAL_ICMSTOT_VFRETE", 'n', total->ICMSTot->vFrete),
        NFE_COL("NFE_TOTAL_ICMSTOT_VSEG", 'n', total->ICMSTot->vSeg),
        NFE_COL("NFE_TOTAL_ICMSTOT_VDESC", 'n', total->ICMSTot->vDesc),
        NFE_COL("NFE_TOTAL_ICMSTOT_VII", 'n', total->ICMSTot->vII),
        NFE_COL("NFE_TOTAL_ICMSTOT_VIPI", 'n', total->ICMSTot->vIPI),
        NFE_COL("NFE_TOTAL_ICMSTOT_VIPIDEVOL", 'n', total->ICMSTot->vIPIDevol),
        NFE_COL("NFE_TOTAL_ICMSTOT_VPIS", 'n', total->ICMSTot->vPIS),
        NFE_COL("NFE_TOTAL_ICMSTOT_VCOFINS", 'n', total->ICMSTot->vCOFINS),
        NFE_COL("NFE_TOTAL_ICMSTOT_VOUTRO", 'n', total->ICMSTot->vOutro),
        NFE_COL("NFE_TOTAL_ICMSTOT_QBCMONO", 'n', total->ICMSTot->qBCMono),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMSMONO", 'n', total->ICMSTot->vICMSMono),
        NFE_COL("NFE_TOTAL_ICMSTOT_QBCMONORET", 'n', total->ICMSTot->qBCMonoRet),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMSMONORET", 'n', total->ICMSTot->vICMSMonoRet),
        NFE_COL("NFE_TOTAL_ICMSTOT_QBCMONORETEN", 'n', total->ICMSTot->qBCMonoReten),
        NFE_COL("NFE_TOTAL_ICMSTOT_VICMSMONORETEN", 'n', total->ICMSTot->vICMSMonoReten),
        NFE_COL("NFE_TOTAL_ICMSTOT_VNF", 'n', total->ICMSTot->vNF),
        NFE_COL("NFE_TOTAL_ICMSTOT_VTOTTRIB", 'n', total->ICMSTot->vTotTrib),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VSERV", 'n', total->ISSQNtot->vServ),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VBC", 'n', total->ISSQNtot->vBC),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VISS", 'n', total->ISSQNtot->vISS),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VPIS", 'n', total->ISSQNtot->vPIS),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VCOFINS", 'n', total->ISSQNtot->vCOFINS),
        NFE_COL("NFE_TOTAL_ISSQNTOT_DCOMPET", 'd', total->ISSQNtot->dCompet),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VDEDUCAO", 'n', total->ISSQNtot->vDeducao),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VOUTRO", 'n', total->ISSQNtot->vOutro),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VDESCINCOND", 'n', total->ISSQNtot->vDescIncond),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VDESCCOND", 'n', total->ISSQNtot->vDescCond),
        NFE_COL("NFE_TOTAL_ISSQNTOT_VISSRET", 'n', total->ISSQNtot->vISSRet),
        NFE_COL("NFE_TOTAL_ISSQNTOT_CREGTRIB", 'e', total->ISSQNtot->cRegTrib),
        NFE_COL("NFE_TOTAL_RETTRIB_VRETPIS", 'n', total->retTrib->vRetPIS),
        NFE_COL("NFE_TOTAL_RETTRIB_VRETCOFINS", 'n', total->retTrib->vRetCOFINS),
        NFE_COL("NFE_TOTAL_RETTRIB_VRETCSLL", 'n', total->retTrib->vRetCSLL),
        NFE_COL("NFE_TOTAL_RETTRIB_VBCIRRF", 'n', total->retTrib->vBCIRRF),
        NFE_COL("NFE_TOTAL_RETTRIB_VIRRF", 'n', total->retTrib->vIRRF),
        NFE_COL("NFE_TOTAL_RETTRIB_VBCRETPREV", 'n', total->retTrib->vBCRetPrev),
        NFE_COL("NFE_TOTAL_RETTRIB_VRETPREV", 'n', total->retTrib->vRetPrev),
        NFE_COL("NFE_TOTAL_ISTOT_VIS", 'n', total->ISTot->vIS),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_VBCIBSCBS", 'n', total->IBSCBSTot->vBCIBSCBS),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_GIBSUF_VDIF", 'n', total->IBSCBSTot->gIBS->gIBSUF->vDif),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_GIBSUF_VDEVTRIB", 'n', total->IBSCBSTot->gIBS->gIBSUF->vDevTrib),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_GIBSUF_VIBSUF", 'n', total->IBSCBSTot->gIBS->gIBSUF->vIBSUF),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_GIBSMUN_VDIF", 'n', total->IBSCBSTot->gIBS->gIBSMun->vDif),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_GIBSMUN_VDEVTRIB", 'n', total->IBSCBSTot->gIBS->gIBSMun->vDevTrib),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_GIBSMUN_VIBSMUN", 'n', total->IBSCBSTot->gIBS->gIBSMun->vIBSMun),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_VIBS", 'n', total->IBSCBSTot->gIBS->vIBS),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_VCREDPRES", 'n', total->IBSCBSTot->gIBS->vCredPres),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GIBS_VCREDPRESCONDSUS", 'n', total->IBSCBSTot->gIBS->vCredPresCondSus),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GCBS_VCREDPRES", 'n', total->IBSCBSTot->gCBS->vCredPres),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GCBS_VCREDPRESCONDSUS", 'n', total->IBSCBSTot->gCBS->vCredPresCondSus),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GCBS_VDIF", 'n', total->IBSCBSTot->gCBS->vDif),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GCBS_VDEVTRIB", 'n', total->IBSCBSTot->gCBS->vDevTrib),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GCBS_VCBS", 'n', total->IBSCBSTot->gCBS->vCBS),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GMONO_VIBSMONO", 'n', total->IBSCBSTot->gMono->vIBSMono),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GMONO_VCBSMONO", 'n', total->IBSCBSTot->gMono->vCBSMono),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GMONO_VIBSMONORETEN", 'n', total->IBSCBSTot->gMono->vIBSMonoReten),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GMONO_VCBSMONORETEN", 'n', total->IBSCBSTot->gMono->vCBSMonoReten),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GMONO_VIBSMONORET", 'n', total->IBSCBSTot->gMono->vIBSMonoRet),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GMONO_VCBSMONORET", 'n', total->IBSCBSTot->gMono->vCBSMonoRet),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GESTORNOCRED_VIBSESTCRED", 'n', total->IBSCBSTot->gEstornoCred->vIBSEstCred),
        NFE_COL("NFE_TOTAL_IBSCBSTOT_GESTORNOCRED_VCBSESTCRED", 'n', total->IBSCBSTot->gEstornoCred->vCBSEstCred),
        NFE_COL("NFE_TOTAL_VNFTOT", 'n', total->vNFTot),
        NFE_COL("NFE_TRANSP_MODFRETE", 'e', transp->modFrete),
        NFE_COL("NFE_TRANSP_TRANSPORTA_CNPJCPF", 't', transp->transporta->CNPJCPF),
        NFE_COL("NFE_TRANSP_TRANSPORTA_XNOME", 't', transp->transporta->xNome),
        NFE_COL("NFE_TRANSP_TRANSPORTA_IE", 't', transp->transporta->IE),
        NFE_COL("NFE_TRANSP_TRANSPORTA_XENDER", 't', transp->transporta->xEnder),
        NFE_COL("NFE_TRANSP_TRANSPORTA_XMUN", 't', transp->transporta->xMun),
        NFE_COL("NFE_TRANSP_TRANSPORTA_UF", 't', transp->transporta->UF),
        NFE_COL("NFE_TRANSP_RETTRANSP_VSERV", 'n', transp->retTransp->vServ),
        NFE_COL("NFE_TRANSP_RETTRANSP_VBCRET", 'n', transp->retTransp->vBCRet),
        NFE_COL("NFE_TRANSP_RETTRANSP_PICMSRET", 'n', transp->retTransp->pICMSRet),
        NFE_COL("NFE_TRANSP_RETTRANSP_VICMSRET", 'n', transp->retTransp->vICMSRet),
        NFE_COL("NFE_TRANSP_RETTRANSP_CFOP", 't', transp->retTransp->CFOP),
        NFE_COL("NFE_TRANSP_RETTRANSP_CMUNFG", 'i', transp->retTransp->cMunFG),
        NFE_COL("NFE_TRANSP_VEICTRANSP_PLACA", 't', transp->veicTransp->placa),
        NFE_COL("NFE_TRANSP_VEICTRANSP_UF", 't', transp->veicTransp->UF),
        NFE_COL("NFE_TRANSP_VEICTRANSP_RNTC", 't', transp->veicTransp->RNTC),
        NFE_COL("NFE_COBR_FAT_NFAT", 't', cobr->fat->nFat),
        NFE_COL("NFE_COBR_FAT_VORIG", 'n', cobr->fat->vOrig),
        NFE_COL("NFE_COBR_FAT_VDESC", 'n', cobr->fat->vDesc),
        NFE_COL("NFE_COBR_FAT_VLIQ", 'n', cobr->fat->vLiq),
        NFE_COL("NFE_PAG_VTROCO", 'n', pag->vTroco),
        NFE_COL("NFE_INFINTERMED_CNPJ", 't', infIntermed->CNPJ),
        NFE_COL("NFE_INFINTERMED_IDCADINTTRAN", 't', infIntermed->idCadIntTran),
        NFE_COL("NFE_INFADIC_INFADFISCO", 't', infAdic->infAdFisco),
        NFE_COL("NFE_INFADIC_INFCPL", 't', infAdic->infCpl),
        MapaEspecial<R>(
            "NFE_INFADIC_OBSCONT", 'l',
            [](const TNfeLinha&, const TField& f, R& r) { MapaLerObs(f.AsString(), *r.infAdic->obsCont); },
            [](const R& r) { return MapaValorObs(*r.infAdic->obsCont); }),
        MapaEspecial<R>(
            "NFE_INFADIC_OBSFISCO", 'l',
            [](const TNfeLinha&, const TField& f, R& r) { MapaLerObs(f.AsString(), *r.infAdic->obsFisco); },
            [](const R& r) { return MapaValorObs(*r.infAdic->obsFisco); }),
        MapaEspecial<R>(
            "NFE_INFADIC_PROCREF", 'l',
            [](const TNfeLinha&, const TField& f, R& r) { MapaLerProcRef(f.AsString(), *r.infAdic->procRef); },
            [](const R& r) { return MapaValorProcRef(*r.infAdic->procRef); }),
        NFE_COL("NFE_EXPORTA_UFSAIDAPAIS", 't', exporta->UFSaidaPais),
        NFE_COL("NFE_EXPORTA_XLOCEXPORTA", 't', exporta->xLocExporta),
        NFE_COL("NFE_EXPORTA_XLOCDESPACHO", 't', exporta->xLocDespacho),
        NFE_COL("NFE_COMPRA_XNEMP", 't', compra->xNEmp),
        NFE_COL("NFE_COMPRA_XPED", 't', compra->xPed),
        NFE_COL("NFE_COMPRA_XCONT", 't', compra->xCont),
        NFE_COL("NFE_CANA_SAFRA", 't', cana->safra),
        NFE_COL("NFE_CANA_REF", 't', cana->ref),
        MapaEspecial<R>(
            "NFE_CANA_FORDIA", 'l',
            [](const TNfeLinha&, const TField& f, R& r) { MapaLerForDia(f.AsString(), *r.cana->forDia); },
            [](const R& r) {
                QStringList linhas;
                for (const TForDiaCollectionItem* e : *r.cana->forDia)
                    linhas << QString::number(e->dia) + u'=' + e->qtde.toString();
                return MapaJuntar(linhas, false);
            }),
        MapaEspecial<R>(
            "NFE_CANA_DEDUC", 'l',
            [](const TNfeLinha&, const TField& f, R& r) { MapaLerDeduc(f.AsString(), *r.cana->deduc); },
            [](const R& r) {
                QStringList linhas;
                for (const TDeducCollectionItem* e : *r.cana->deduc) linhas << e->xDed + u'=' + e->vDed.toString();
                return MapaJuntar(linhas, false);
            }),
        NFE_COL("NFE_CANA_QTOTMES", 'n', cana->qTotMes),
        NFE_COL("NFE_CANA_QTOTANT", 'n', cana->qTotAnt),
        NFE_COL("NFE_CANA_QTOTGER", 'n', cana->qTotGer),
        NFE_COL("NFE_CANA_VTOTDED", 'n', cana->vTotDed),
        NFE_COL("NFE_CANA_VLIQFOR", 'n', cana->vLiqFor),
        // one defensivo entry, only when one of its two columns holds something
        MapaEspecial<R>(
            "NFE_AGROP_DEFE_CPFRESPTEC", 't',
            [](const TNfeLinha& l, const TField& f, R& r) {
                const QString receituario = MapaCampo(l, "NFE_AGROP_DEFE_NRECEITUARIO").AsString();
                if (f.AsString().isEmpty() && receituario.isEmpty()) return;
                TdefensivoCollectionItem& d = *r.agropecuario->defensivo->Add();
                d.CPFRespTec = f.AsString();
                d.nReceituario = receituario;
            },
            [](const R& r) -> std::optional<QVariant> {
                if (r.agropecuario->defensivo->Count() == 0) return std::nullopt;
                return QVariant(r.agropecuario->defensivo->GetItem(0)->CPFRespTec);
            }),
        MapaEspecial<R>("NFE_AGROP_DEFE_NRECEITUARIO", 't', nullptr,
                        [](const R& r) -> std::optional<QVariant> {
                            if (r.agropecuario->defensivo->Count() == 0) return std::nullopt;
                            return QVariant(r.agropecuario->defensivo->GetItem(0)->nReceituario);
                        }),
        NFE_COL("NFE_AGROP_GUIA_NGUIA", 't', agropecuario->guiaTransito->nGuia),
        NFE_COL("NFE_AGROP_GUIA_SERIEGUIA", 't', agropecuario->guiaTransito->serieGuia),
        NFE_COL("NFE_AGROP_GUIA_TPGUIA", 'e', agropecuario->guiaTransito->tpGuia),
        NFE_COL("NFE_AGROP_GUIA_UFGUIA", 't', agropecuario->guiaTransito->UFGuia),
    };
}

TNfeTabela<TNFrefCollectionItem> MapaTabelaRef()
{
    using R = TNFrefCollectionItem;
    return {
        NFE_COL("NRE_IDE_NFREF_REFNFE", 't', refNFe),
        NFE_COL("NRE_IDE_NFREF_REFNFESIG", 't', refNFeSig),
        NFE_COL("NRE_IDE_NFREF_REFCTE", 't', refCTe),
        NFE_COL("NRE_IDE_NFREF_REFNF_CUF", 'i', refNF->cUF),
        NFE_COL("NRE_IDE_NFREF_REFNF_AAMM", 't', refNF->AAMM),
        NFE_COL("NRE_IDE_NFREF_REFNF_CNPJ", 't', refNF->CNPJ),
        NFE_COL("NRE_IDE_NFREF_REFNF_MOD", 'i', refNF->mod),
        NFE_COL("NRE_IDE_NFREF_REFNF_SERIE", 'i', refNF->serie),
        NFE_COL("NRE_IDE_NFREF_REFNF_NNF", 'i', refNF->nNF),
        NFE_COL("NRE_IDE_NFREF_REFNFP_CUF", 'i', refNFP->cUF),
        NFE_COL("NRE_IDE_NFREF_REFNFP_AAMM", 't', refNFP->AAMM),
        NFE_COL("NRE_IDE_NFREF_REFNFP_CNPJCPF", 't', refNFP->CNPJCPF),
        NFE_COL("NRE_IDE_NFREF_REFNFP_IE", 't', refNFP->IE),
        // the model is text in the document; the record keeps it only when it is a whole number
        MapaEspecial<R>(
            "NRE_IDE_NFREF_REFNFP_MOD", 't', [](const TNfeLinha&, const TField& f, R& r) { r.refNFP->mod = f.AsString(); },
            [](const R& r) -> std::optional<QVariant> {
                const QString mod = r.refNFP->mod.trimmed();
                if (mod.isEmpty()) return std::nullopt;
                bool ok = false;
                mod.toInt(&ok);
                if (!ok) throw platform::Exception(QStringLiteral("Modelo de produtor rural inválido: ") + mod);
                return QVariant(mod);
            }),
        NFE_COL("NRE_IDE_NFREF_REFNFP_SERIE", 'i', refNFP->serie),
        NFE_COL("NRE_IDE_NFREF_REFNFP_NNF", 'i', refNFP->nNF),
        NFE_COL("NRE_IDE_NFREF_REFECF_MOD", 'e', refECF->mod),
        NFE_COL("NRE_IDE_NFREF_REFECF_NECF", 't', refECF->nECF),
        NFE_COL("NRE_IDE_NFREF_REFECF_NCOO", 't', refECF->nCOO),
    };
}

TNfeTabela<TVolCollectionItem> MapaTabelaVol()
{
    using R = TVolCollectionItem;
    return {
        NFE_COL("NFV_TRANSP_VOL_QVOL", 'i', qVol),     NFE_COL("NFV_TRANSP_VOL_ESP", 't', esp),
        NFE_COL("NFV_TRANSP_VOL_MARCA", 't', marca),   NFE_COL("NFV_TRANSP_VOL_NVOL", 't', nVol),
        NFE_COL("NFV_TRANSP_VOL_PESOL", 'n', pesoL),   NFE_COL("NFV_TRANSP_VOL_PESOB", 'n', pesoB),
    };
}

TNfeTabela<TpagCollectionItem> MapaTabelaPag()
{
    using R = TpagCollectionItem;
    return {
        NFE_COL("NFP_PAG_DETPAG_INDPAG", 'e', indPag),
        NFE_COL("NFP_PAG_DETPAG_TPAG", 'e', tPag),
        NFE_COL("NFP_PAG_DETPAG_XPAG", 't', xPag),
        NFE_COL("NFP_PAG_DETPAG_VPAG", 'n', vPag),
        MapaEspecial<R>(
            "NFP_PAG_DETPAG_DPAG", 'd',
            [](const TNfeLinha&, const TField& f, R& r) { r.dPag = f.IsNull() ? QDate() : f.AsDate(); },
            [](const R& r) -> std::optional<QVariant> { return r.dPag.isValid() ? QVariant(r.dPag) : QVariant(); }),
        NFE_COL("NFP_PAG_DETPAG_CNPJPAG", 't', CNPJPag),
        NFE_COL("NFP_PAG_DETPAG_UFPAG", 't', UFPag),
        NFE_COL("NFP_PAG_DETPAG_CARD_CNPJRECEB", 't', CNPJReceb),
        NFE_COL("NFP_PAG_DETPAG_CARD_IDTERMPAG", 't', idTermPag),
        NFE_COL("NFP_PAG_DETPAG_CARD_TPINTEGRA", 'e', tpIntegra),
        NFE_COL("NFP_PAG_DETPAG_CARD_CNPJ", 't', CNPJ),
        NFE_COL("NFP_PAG_DETPAG_CARD_TBAND", 'e', tBand),
        NFE_COL("NFP_PAG_DETPAG_CARD_CAUT", 't', cAut),
    };
}

TNfeTabela<TDupCollectionItem> MapaTabelaDup()
{
    using R = TDupCollectionItem;
    return {NFE_COL("NFP_COBR_DUP_NDUP", 't', nDup), NFE_COL("NFP_COBR_DUP_DVENC", 'd', dVenc),
            NFE_COL("NFP_COBR_DUP_VDUP", 'n', vDup)};
}

TNfeTabela<TReboqueCollectionItem> MapaTabelaReboque()
{
    using R = TReboqueCollectionItem;
    return {NFE_COL("NFR_TRANSP_REBOQUE_PLACA", 't', placa), NFE_COL("NFR_TRANSP_REBOQUE_UF", 't', UF),
            NFE_COL("NFR_TRANSP_REBOQUE_RNTC", 't', RNTC)};
}

TNfeTabela<TCredPresumidoCollectionItem> MapaTabelaDetGCred()
{
    using R = TCredPresumidoCollectionItem;
    return {NFE_COL("NDG_PROD_GCRED_CCREDPRESUMIDO", 't', cCredPresumido),
            NFE_COL("NDG_PROD_GCRED_PCREDPRESUMIDO", 'n', pCredPresumido),
            NFE_COL("NDG_PROD_GCRED_VCREDPRESUMIDO", 'n', vCredPresumido)};
}

TNfeTabela<TArmaCollectionItem> MapaTabelaDetArma()
{
    using R = TArmaCollectionItem;
    return {NFE_COL("NDA_PROD_ARMA_TPARMA", 'e', tpArma), NFE_COL("NDA_PROD_ARMA_NSERIE", 't', nSerie),
            NFE_COL("NDA_PROD_ARMA_NCANO", 't', nCano), NFE_COL("NDA_PROD_ARMA_DESCR", 't', descr)};
}

TNfeTabela<TDICollectionItem> MapaTabelaDetDi()
{
    using R = TDICollectionItem;
    return {
        NFE_COL("NDD_DET_DI_NDI", 't', nDI),
        MapaEspecial<R>(
            "NDD_DET_DI_DDI", 'd', [](const TNfeLinha&, const TField& f, R& r) { MapaLer<'d'>(f, r.dDI); },
            [](const R& r) -> std::optional<QVariant> { return r.dDI.isValid() ? QVariant(r.dDI) : QVariant(); }),
        NFE_COL("NDD_DET_DI_XLOCDESEMB", 't', xLocDesemb),
        NFE_COL("NDD_DET_DI_UFDESEMB", 't', UFDesemb),
        MapaEspecial<R>(
            "NDD_DET_DI_DDESEMB", 'd', [](const TNfeLinha&, const TField& f, R& r) { MapaLer<'d'>(f, r.dDesemb); },
            [](const R& r) -> std::optional<QVariant> { return r.dDesemb.isValid() ? QVariant(r.dDesemb) : QVariant(); }),
        NFE_COL("NDD_DET_DI_TPVIATRANSP", 'e', tpViaTransp),
        NFE_COL("NDD_DET_DI_VAFRMM", 'n', vAFRMM),
        NFE_COL("NDD_DET_DI_TPINTERMEDIO", 'e', tpIntermedio),
        NFE_COL("NDD_DET_DI_CNPJ", 't', CNPJ),
        NFE_COL("NDD_DET_DI_UFTERCEIRO", 't', UFTerceiro),
        NFE_COL("NDD_DET_DI_CEXPORTADOR", 't', cExportador),
    };
}

TNfeTabela<TAdiCollectionItem> MapaTabelaDetDiAdi()
{
    using R = TAdiCollectionItem;
    return {NFE_COL("NDA_DET_DI_ADI_NADICAO", 'i', nAdicao), NFE_COL("NDA_DET_DI_ADI_NSEQADIC", 'i', nSeqAdic),
            NFE_COL("NDA_DET_DI_ADI_CFABRICANTE", 't', cFabricante), NFE_COL("NDA_DET_DI_ADI_VDESCADI", 'n', vDescDI),
            NFE_COL("NDA_DET_DI_ADI_NDRAW", 't', nDraw)};
}

TNfeTabela<TdetExportCollectionItem> MapaTabelaDetExport()
{
    using R = TdetExportCollectionItem;
    return {NFE_COL("NDX_DETEXPORT_NDRAW", 't', nDraw), NFE_COL("NDX_DETEXPORT_NRE", 't', nRE),
            NFE_COL("NDX_DETEXPORT_CHNFE", 't', chNFe), NFE_COL("NDX_DETEXPORT_QEXPORT", 'n', qExport)};
}

TNfeTabela<TRastroCollectionItem> MapaTabelaDetRastro()
{
    using R = TRastroCollectionItem;
    return {
        NFE_COL("NDE_DET_PROD_RASTRO_NLOTE", 't', nLote),
        NFE_COL("NDE_DET_PROD_RASTRO_QLOTE", 'n', qLote),
        MapaEspecial<R>(
            "NDE_DET_PROD_RASTRO_DFAB", 'd', [](const TNfeLinha&, const TField& f, R& r) { MapaLer<'d'>(f, r.dFab); },
            [](const R& r) -> std::optional<QVariant> { return r.dFab.isValid() ? QVariant(r.dFab) : QVariant(); }),
        MapaEspecial<R>(
            "NDE_DET_PROD_RASTRO_DVAL", 'd', [](const TNfeLinha&, const TField& f, R& r) { MapaLer<'d'>(f, r.dVal); },
            [](const R& r) -> std::optional<QVariant> { return r.dVal.isValid() ? QVariant(r.dVal) : QVariant(); }),
        NFE_COL("NDE_DET_PROD_RASTRO_CAGREG", 't', cAgreg),
    };
}

TNfeTabela<TorigCombCollectionItem> MapaTabelaDetOrigComb()
{
    using R = TorigCombCollectionItem;
    return {NFE_COL("NDO_COMB_ORIGCOMB_INDIMPORT", 'e', indImport), NFE_COL("NDO_COMB_ORIGCOMB_CUFORIG", 'i', cUFOrig),
            NFE_COL("NDO_COMB_ORIGCOMB_PORIG", 'n', pOrig)};
}

// The IS classification kept as identifier: only its digits go into the document.
const QStringList kMapaCstIs{QStringLiteral("000"), QStringLiteral("100"), QStringLiteral("200"),
                             QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"),
                             QStringLiteral("600")};

TNfeTabela<TDetCollectionItem> MapaTabelaDet()
{
    using R = TDetCollectionItem;
    return {
        NFE_COL("NDE_DET_NITEM", 'i', prod->nItem),
        NFE_COL("NDE_DET_PROD_CPROD", 't', prod->cProd),
        NFE_COL("NDE_DET_PROD_CEAN", 't', prod->cEAN),
        NFE_COL("NDE_DET_PROD_XPROD", 't', prod->xProd),
        NFE_COL("NDE_DET_PROD_NCM", 't', prod->NCM),
        MapaEspecial<R>(
            "NDE_DET_PROD_NVE", 'l',
            [](const TNfeLinha&, const TField& f, R& r) {
                MapaLerSimples(f.AsString(), *r.prod->NVE, [](TNVECollectionItem& e) -> QString& { return e.NVE; });
            },
            [](const R& r) {
                return MapaJuntar(MapaLinhasSimples(*r.prod->NVE, [](const TNVECollectionItem& e) { return e.NVE; }),
                                  true);
            }),
        NFE_COL("NDE_DET_PROD_CEST", 't', prod->CEST),
        NFE_COL("NDE_DET_PROD_INDESCALA", 'e', prod->indEscala),
        NFE_COL("NDE_DET_PROD_CNPJFAB", 't', prod->CNPJFab),
        NFE_COL("NDE_DET_PROD_CBENEF", 't', prod->cBenef),
        NFE_COL("NDE_DET_PROD_EXTIPI", 't', prod->EXTIPI),
        MapaEspecial<R>(
            "NDE_DET_PROD_CFOP", 't', [](const TNfeLinha&, const TField& f, R& r) { r.prod->SetCFOP(f.AsString()); },
            [](const R& r) -> std::optional<QVariant> { return QVariant(r.prod->CFOP); }),
        NFE_COL("NDE_DET_PROD_UCOM", 't', prod->uCom),
        NFE_COL("NDE_DET_PROD_QCOM", 'n', prod->qCom),
        NFE_COL("NDE_DET_PROD_VUNCOM", 'n', prod->vUnCom),
        NFE_COL("NDE_DET_PROD_VPROD", 'n', prod->vProd),
        NFE_COL("NDE_DET_PROD_CEANTRIB", 't', prod->cEANTrib),
        NFE_COL("NDE_DET_PROD_UTRIB", 't', prod->uTrib),
        NFE_COL("NDE_DET_PROD_QTRIB", 'n', prod->qTrib),
        NFE_COL("NDE_DET_PROD_VUNTRIB", 'n', prod->vUnTrib),
        NFE_COL("NDE_DET_PROD_VFRETE", 'n', prod->vFrete),
        NFE_COL("NDE_DET_PROD_VSEG", 'n', prod->vSeg),
        NFE_COL("NDE_DET_PROD_VDESC", 'n', prod->vDesc),
        NFE_COL("NDE_DET_PROD_VOUTRO", 'n', prod->vOutro),
        NFE_COL("NDE_DET_PROD_INDTOT", 'e', prod->indTot),
        NFE_COL("NDE_DET_PROD_XPED", 't', prod->xPed),
        NFE_COL("NDE_DET_PROD_NITEMPED", 't', prod->nItemPed),
        NFE_COL("NDE_DET_PROD_NFCI", 't', prod->nFCI),
        NFE_COL("NDE_PROD_VEICPROD_TPOP", 'e', prod->veicProd->tpOp),
        NFE_COL("NDE_PROD_VEICPROD_CHASSI", 't', prod->veicProd->chassi),
        NFE_COL("NDE_PROD_VEICPROD_CCOR", 't', prod->veicProd->cCor),
        NFE_COL("NDE_PROD_VEICPROD_XCOR", 't', prod->veicProd->xCor),
        NFE_COL("NDE_PROD_VEICPROD_POT", 't', prod->veicProd->pot),
        NFE_COL("NDE_PROD_VEICPROD_CILIN", 't', prod->veicProd->cilin),
        NFE_COL("NDE_PROD_VEICPROD_PESOL", 't', prod->veicProd->pesoL),
        NFE_COL("NDE_PROD_VEICPROD_PESOB", 't', prod->veicProd->pesoB),
        NFE_COL("NDE_PROD_VEICPROD_TPCOMB", 't', prod->veicProd->tpComb),
        NFE_COL("NDE_PROD_VEICPROD_NMOTOR", 't', prod->veicProd->nMotor),
        NFE_COL("NDE_PROD_VEICPROD_CMT", 't', prod->veicProd->CMT),
        NFE_COL("NDE_PROD_VEICPROD_DIST", 't', prod->veicProd->dist),
        NFE_COL("NDE_PROD_VEICPROD_ANOMOD", 'i', prod->veicProd->anoMod),
        NFE_COL("NDE_PROD_VEICPROD_ANOFAB", 'i', prod->veicProd->anoFab),
        NFE_COL("NDE_PROD_VEICPROD_TPPINT", 't', prod->veicProd->tpPint),
        NFE_COL("NDE_PROD_VEICPROD_TPVEIC", 'i', prod->veicProd->tpVeic),
        NFE_COL("NDE_PROD_VEICPROD_ESPVEIC", 'i', prod->veicProd->espVeic),
        NFE_COL("NDE_PROD_VEICPROD_VIN", 't', prod->veicProd->VIN),
        NFE_COL("NDE_PROD_VEICPROD_CONDVEIC", 'e', prod->veicProd->condVeic),
        NFE_COL("NDE_PROD_VEICPROD_CMOD", 't', prod->veicProd->cMod),
        NFE_COL("NDE_PROD_VEICPROD_CCORDENATRAN", 't', prod->veicProd->cCorDENATRAN),
        NFE_COL("NDE_PROD_VEICPROD_LOTA", 'i', prod->veicProd->lota),
        NFE_COL("NDE_PROD_VEICPROD_TPREST", 'i', prod->veicProd->tpRest),
        // one med entry, only when its ANVISA code is given
        MapaEspecial<R>(
            "NDE_PROD_MED_CPRODANVISA", 't',
            [](const TNfeLinha& l, const TField& f, R& r) {
                if (f.AsString().isEmpty()) return;
                TMedCollectionItem& m = *r.prod->med->New();
                m.cProdANVISA = f.AsString();
                m.xMotivoIsencao = MapaCampo(l, "NDE_PROD_MED_XMOTIVOISENCAO").AsString();
                MapaLer<'n'>(MapaCampo(l, "NDE_PROD_MED_VPMC"), m.vPMC);
            },
            [](const R& r) -> std::optional<QVariant> {
                if (r.prod->med->Count() == 0) return std::nullopt;
                return QVariant(r.prod->med->GetItem(0)->cProdANVISA);
            }),
        MapaEspecial<R>("NDE_PROD_MED_XMOTIVOISENCAO", 't', nullptr,
                        [](const R& r) -> std::optional<QVariant> {
                            if (r.prod->med->Count() == 0) return std::nullopt;
                            return QVariant(r.prod->med->GetItem(0)->xMotivoIsencao);
                        }),
        MapaEspecial<R>("NDE_PROD_MED_VPMC", 'n', nullptr,
                        [](const R& r) -> std::optional<QVariant> {
                            if (r.prod->med->Count() == 0) return std::nullopt;
                            return QVariant::fromValue(r.prod->med->GetItem(0)->vPMC);
                        }),
        NFE_COL("NDE_PROD_COMB_CPRODANP", 'i', prod->comb->cProdANP),
        NFE_COL("NDE_PROD_COMB_DESCANP", 't', prod->comb->descANP),
        NFE_COL("NDE_PROD_COMB_PGLP", 'n', prod->comb->pGLP),
        NFE_COL("NDE_PROD_COMB_PGNN", 'n', prod->comb->pGNn),
        NFE_COL("NDE_PROD_COMB_PGNI", 'n', prod->comb->pGNi),
        NFE_COL("NDE_PROD_COMB_VPART", 'n', prod->comb->vPart),
        NFE_COL("NDE_PROD_COMB_CODIF", 't', prod->comb->CODIF),
        NFE_COL("NDE_PROD_COMB_QTEMP", 'n', prod->comb->qTemp),
        NFE_COL("NDE_PROD_COMB_UFCONS", 't', prod->comb->UFCons),
        NFE_COL("NDE_PROD_COMB_CIDE_QBCPROD", 'n', prod->comb->CIDE->qBCProd),
        NFE_COL("NDE_PROD_COMB_CIDE_VALIQPROD", 'n', prod->comb->CIDE->vAliqProd),
        NFE_COL("NDE_PROD_COMB_CIDE_VCIDE", 'n', prod->comb->CIDE->vCIDE),
        NFE_COL("NDE_COMB_ENCERRANTE_NBICO", 'i', prod->comb->encerrante->nBico),
        NFE_COL("NDE_COMB_ENCERRANTE_NBOMBA", 'i', prod->comb->encerrante->nBomba),
        NFE_COL("NDE_COMB_ENCERRANTE_NTANQUE", 'i', prod->comb->encerrante->nTanque),
        NFE_COL("NDE_COMB_ENCERRANTE_VENCINI", 'n', prod->comb->encerrante->vEncIni),
        NFE_COL("NDE_COMB_ENCERRANTE_VENCFIN", 'n', prod->comb->encerrante->vEncFin),
        NFE_COL("NDE_PROD_COMB_PBIO", 'n', prod->comb->pBio),
        NFE_COL("NDE_DET_PROD_NRECOPI", 't', prod->nRECOPI),
        NFE_COL("NDE_IMPOSTO_VTOTTRIB", 'n', imposto->vTotTrib),
        NFE_COL("NDE_ICMS_ORIG", 'e', imposto->ICMS->orig),
        NFE_COL("NDE_ICMS_CSOSN", 'e', imposto->ICMS->CSOSN),
        NFE_COL("NDE_ICMS_CST", 'e', imposto->ICMS->CST),
        NFE_COL("NDE_ICMS_MODBC", 'e', imposto->ICMS->modBC),
        NFE_COL("NDE_ICMS_MODBCST", 'e', imposto->ICMS->modBCST),
        NFE_COL("NDE_ICMS_CBENEFRBC", 't', imposto->ICMS->cBenefRBC),
        NFE_COL("NDE_ICMS_PREDBC", 'n', imposto->ICMS->pRedBC),
        NFE_COL("NDE_ICMS_VBC", 'n', imposto->ICMS->vBC),
        NFE_COL("NDE_ICMS_PICMS", 'n', imposto->ICMS->pICMS),
        NFE_COL("NDE_ICMS_VICMS", 'n', imposto->ICMS->vICMS),
        NFE_COL("NDE_ICMS_PMVAST", 'n', imposto->ICMS->pMVAST),
        NFE_COL("NDE_ICMS_PREDBCST", 'n', imposto->ICMS->pRedBCST),
        NFE_COL("NDE_ICMS_VBCST", 'n', imposto->ICMS->vBCST),
        NFE_COL("NDE_ICMS_PICMSST", 'n', imposto->ICMS->pICMSST),
        NFE_COL("NDE_ICMS_VICMSST", 'n', imposto->ICMS->vICMSST),
        NFE_COL("NDE_ICMS_QBCMONO", 'n', imposto->ICMS->qBCMono),
        NFE_COL("NDE_ICMS_ADREMICMS", 'n', imposto->ICMS->adRemICMS),
        NFE_COL("NDE_ICMS_VICMSMONO", 'n', imposto->ICMS->vICMSMono),
        NFE_COL("NDE_ICMS_PREDADREM", 'n', imposto->ICMS->pRedAdRem),
        NFE_COL("NDE_ICMS_MOTREDADREM", 'e', imposto->ICMS->motRedAdRem),
        NFE_COL("NDE_ICMS_VICMSMONOOP", 'n', imposto->ICMS->vICMSMonoOp),
        NFE_COL("NDE_ICMS_VICMSMONODIF", 'n', imposto->ICMS->vICMSMonoDif),
        NFE_COL("NDE_ICMS_QBCMONORET", 'n', imposto->ICMS->qBCMonoRet),
        NFE_COL("NDE_ICMS_ADREMICMSRET", 'n', imposto->ICMS->adRemICMSRet),
        NFE_COL("NDE_ICMS_VICMSMONORET", 'n', imposto->ICMS->vICMSMonoRet),
        NFE_COL("NDE_ICMS_QBCMONORETEN", 'n', imposto->ICMS->qBCMonoReten),
        NFE_COL("NDE_ICMS_ADREMICMSRETEN", 'n', imposto->ICMS->adRemICMSReten),
        NFE_COL("NDE_ICMS_VICMSMONORETEN", 'n', imposto->ICMS->vICMSMonoReten),
        NFE_COL("NDE_ICMS_VICMSDESON", 'n', imposto->ICMS->vICMSDeson),
        NFE_COL("NDE_ICMS_MOTDESICMS", 'e', imposto->ICMS->motDesICMS),
        NFE_COL("NDE_ICMS_INDDEDUZDESON", 'e', imposto->ICMS->indDeduzDeson),
        NFE_COL("NDE_ICMS_VICMSOP", 'n', imposto->ICMS->vICMSOp),
        NFE_COL("NDE_ICMS_PDIF", 'n', imposto->ICMS->pDif),
        NFE_COL("NDE_ICMS_VICMSDIF", 'n', imposto->ICMS->vICMSDif),
        NFE_COL("NDE_ICMS_VBCSTRET", 'n', imposto->ICMS->vBCSTRet),
        NFE_COL("NDE_ICMS_PST", 'n', imposto->ICMS->pST),
        NFE_COL("NDE_ICMS_VICMSSUBSTITUTO", 'n', imposto->ICMS->vICMSSubstituto),
        NFE_COL("NDE_ICMS_VICMSSTRET", 'n', imposto->ICMS->vICMSSTRet),
        NFE_COL("NDE_ICMS_PREDBCEFET", 'n', imposto->ICMS->pRedBCEfet),
        NFE_COL("NDE_ICMS_VBCEFET", 'n', imposto->ICMS->vBCEfet),
        NFE_COL("NDE_ICMS_PICMSEFET", 'n', imposto->ICMS->pICMSEfet),
        NFE_COL("NDE_ICMS_VICMSEFET", 'n', imposto->ICMS->vICMSEfet),
        NFE_COL("NDE_ICMS_PBCOP", 'n', imposto->ICMS->pBCOp),
        NFE_COL("NDE_ICMS_UFST", 't', imposto->ICMS->UFST),
        NFE_COL("NDE_ICMS_VBCSTDEST", 'n', imposto->ICMS->vBCSTDest),
        NFE_COL("NDE_ICMS_VICMSSTDEST", 'n', imposto->ICMS->vICMSSTDest),
        NFE_COL("NDE_ICMS_VBCFCP", 'n', imposto->ICMS->vBCFCP),
        NFE_COL("NDE_ICMS_PFCP", 'n', imposto->ICMS->pFCP),
        NFE_COL("NDE_ICMS_VFCP", 'n', imposto->ICMS->vFCP),
        NFE_COL("NDE_ICMS_VBCFCPST", 'n', imposto->ICMS->vBCFCPST),
        NFE_COL("NDE_ICMS_PFCPST", 'n', imposto->ICMS->pFCPST),
        NFE_COL("NDE_ICMS_VFCPST", 'n', imposto->ICMS->vFCPST),
        NFE_COL("NDE_ICMS_VBCFCPSTRET", 'n', imposto->ICMS->vBCFCPSTRet),
        NFE_COL("NDE_ICMS_PFCPSTRET", 'n', imposto->ICMS->pFCPSTRet),
        NFE_COL("NDE_ICMS_VFCPSTRET", 'n', imposto->ICMS->vFCPSTRet),
        NFE_COL("NDE_ICMS_PCREDSN", 'n', imposto->ICMS->pCredSN),
        NFE_COL("NDE_ICMS_VCREDICMSSN", 'n', imposto->ICMS->vCredICMSSN),
        NFE_COL("NDE_ICMSUFDEST_VBCUFDEST", 'n', imposto->ICMSUFDest->vBCUFDest),
        NFE_COL("NDE_ICMSUFDEST_VBCFCPUFDEST", 'n', imposto->ICMSUFDest->vBCFCPUFDest),
        NFE_COL("NDE_ICMSUFDEST_PFCPUFDEST", 'n', imposto->ICMSUFDest->pFCPUFDest),
        NFE_COL("NDE_ICMSUFDEST_PICMSUFDEST", 'n', imposto->ICMSUFDest->pICMSUFDest),
        NFE_COL("NDE_ICMSUFDEST_PICMSINTER", 'n', imposto->ICMSUFDest->pICMSInter),
        NFE_COL("NDE_ICMSUFDEST_PICMSINTERPART", 'n', imposto->ICMSUFDest->pICMSInterPart),
        NFE_COL("NDE_ICMSUFDEST_VFCPUFDEST", 'n', imposto->ICMSUFDest->vFCPUFDest),
        NFE_COL("NDE_ICMSUFDEST_VICMSUFDEST", 'n', imposto->ICMSUFDest->vICMSUFDest),
        NFE_COL("NDE_ICMSUFDEST_VICMSUFREMET", 'n', imposto->ICMSUFDest->vICMSUFRemet),
        NFE_COL("NDE_IPI_CNPJPROD", 't', imposto->IPI->CNPJProd),
        NFE_COL("NDE_IPI_CSELO", 't', imposto->IPI->cSelo),
        NFE_COL("NDE_IPI_QSELO", 'i', imposto->IPI->qSelo),
        NFE_COL("NDE_IPI_CENQ", 't', imposto->IPI->cEnq),
        NFE_COL("NDE_IPI_CST", 'e', imposto->IPI->CST),
        NFE_COL("NDE_IPI_VBC", 'n', imposto->IPI->vBC),
        NFE_COL("NDE_IPI_PIPI", 'n', imposto->IPI->pIPI),
        NFE_COL("NDE_IPI_QUNID", 'n', imposto->IPI->qUnid),
        NFE_COL("NDE_IPI_VUNID", 'n', imposto->IPI->vUnid),
        NFE_COL("NDE_IPI_VIPI", 'n', imposto->IPI->vIPI),
        NFE_COL("NDE_II_VBC", 'n', imposto->II->vBC),
        NFE_COL("NDE_II_VDESPADU", 'n', imposto->II->vDespAdu),
        NFE_COL("NDE_II_VII", 'n', imposto->II->vII),
        NFE_COL("NDE_II_VIOF", 'n', imposto->II->vIOF),
        NFE_COL("NDE_PIS_CST", 'e', imposto->PIS->CST),
        NFE_COL("NDE_PIS_VBC", 'n', imposto->PIS->vBC),
        NFE_COL("NDE_PIS_PPIS", 'n', imposto->PIS->pPIS),
        NFE_COL("NDE_PIS_VPIS", 'n', imposto->PIS->vPIS),
        NFE_COL("NDE_PIS_QBCPROD", 'n', imposto->PIS->qBCProd),
        NFE_COL("NDE_PIS_VALIQPROD", 'n', imposto->PIS->vAliqProd),
        NFE_COL("NDE_PISST_VBC", 'n', imposto->PISST->vBC),
        NFE_COL("NDE_PISST_PPIS", 'n', imposto->PISST->pPIS),
        NFE_COL("NDE_PISST_QBCPROD", 'n', imposto->PISST->qBCProd),
        NFE_COL("NDE_PISST_VALIQPROD", 'n', imposto->PISST->vAliqProd),
        NFE_COL("NDE_PISST_VPIS", 'n', imposto->PISST->vPIS),
        NFE_COL("NDE_COFINS_CST", 'e', imposto->COFINS->CST),
        NFE_COL("NDE_COFINS_VBC", 'n', imposto->COFINS->vBC),
        NFE_COL("NDE_COFINS_PCOFINS", 'n', imposto->COFINS->pCOFINS),
        NFE_COL("NDE_COFINS_VCOFINS", 'n', imposto->COFINS->vCOFINS),
        NFE_COL("NDE_COFINS_QBCPROD", 'n', imposto->COFINS->qBCProd),
        NFE_COL("NDE_COFINS_VALIQPROD", 'n', imposto->COFINS->vAliqProd),
        NFE_COL("NDE_COFINSST_VBC", 'n', imposto->COFINSST->vBC),
        NFE_COL("NDE_COFINSST_PCOFINS", 'n', imposto->COFINSST->pCOFINS),
        NFE_COL("NDE_COFINSST_QBCPROD", 'n', imposto->COFINSST->qBCProd),
        NFE_COL("NDE_COFINSST_VALIQPROD", 'n', imposto->COFINSST->vAliqProd),
        NFE_COL("NDE_COFINSST_VCOFINS", 'n', imposto->COFINSST->vCOFINS),
        NFE_COL("NDE_ISSQN_VBC", 'n', imposto->ISSQN->vBC),
        NFE_COL("NDE_ISSQN_VALIQ", 'n', imposto->ISSQN->vAliq),
        NFE_COL("NDE_ISSQN_VISSQN", 'n', imposto->ISSQN->vISSQN),
        NFE_COL("NDE_ISSQN_CMUNCFG", 'i', imposto->ISSQN->cMunFG),
        NFE_COL("NDE_ISSQN_CLISTSERV", 't', imposto->ISSQN->cListServ),
        NFE_COL("NDE_ISSQN_VDEDUCAO", 'n', imposto->ISSQN->vDeducao),
        NFE_COL("NDE_ISSQN_VOUTRO", 'n', imposto->ISSQN->vOutro),
        NFE_COL("NDE_ISSQN_VDESCINCOND", 'n', imposto->ISSQN->vDescIncond),
        NFE_COL("NDE_ISSQN_VDESCCOND", 'n', imposto->ISSQN->vDescCond),
        NFE_COL("NDE_ISSQN_VISSRET", 'n', imposto->ISSQN->vISSRet),
        NFE_COL("NDE_ISSQN_INDISS", 'e', imposto->ISSQN->indISS),
        NFE_COL("NDE_ISSQN_CSERVICO", 't', imposto->ISSQN->cServico),
        NFE_COL("NDE_ISSQN_CMUN", 'i', imposto->ISSQN->cMun),
        NFE_COL("NDE_ISSQN_CPAIS", 'i', imposto->ISSQN->cPais),
        NFE_COL("NDE_ISSQN_NPROCESSO", 't', imposto->ISSQN->nProcesso),
        NFE_COL("NDE_ISSQN_INDINCENTIVO", 'e', imposto->ISSQN->indIncentivo),
        NFE_COL("NDE_DET_PROD_PDEVOL", 'n', pDevol),
        NFE_COL("NDE_DET_PROD_VIPIDEVOL", 'n', vIPIDevol),
        NFE_COL("NDE_DET_PROD_INFADPROD", 't', infAdProd),
        NFE_COL("NDE_DET_PROD_TPCREDPRESIBSZFM", 'e', prod->tpCredPresIBSZFM),
        NFE_COL("NDE_DET_PROD_INDBEMMOVELUSADO", 'e', prod->indBemMovelUsado),
        MapaEspecial<R>(
            "NDE_IS_CSTIS", 't',
            [](const TNfeLinha&, const TField& f, R& r) {
                QString digitos;
                for (QChar c : f.AsString())
                    if (c >= u'0' && c <= u'9') digitos += c;
                r.imposto->IS->CSTIS = digitos;
            },
            [](const R& r) -> std::optional<QVariant> {
                const QString cst = r.imposto->IS->CSTIS;
                return QVariant(kMapaCstIs.contains(cst) ? QStringLiteral("cstis") + cst : QStringLiteral("cstisNenhum"));
            }),
        NFE_COL("NDE_IS_CCLASSTRIBIS", 't', imposto->IS->cClassTribIS),
        NFE_COL("NDE_IS_VBCIS", 'n', imposto->IS->vBCIS),
        NFE_COL("NDE_IS_PIS", 'n', imposto->IS->pIS),
        NFE_COL("NDE_IS_ADREMIS", 'n', imposto->IS->adRemIS),
        NFE_COL("NDE_IS_UTRIB", 't', imposto->IS->uTrib),
        NFE_COL("NDE_IS_QTRIB", 'n', imposto->IS->qTrib),
        NFE_COL("NDE_IS_VIS", 'n', imposto->IS->vIS),
        NFE_COL("NDE_IBSCBS_CST", 'e', imposto->IBSCBS->CST),
        NFE_COL("NDE_IBSCBS_INDDOACAO", 'e', imposto->IBSCBS->indDoacao),
        NFE_COL("NDE_IBSCBS_CCLASSTRIB", 't', imposto->IBSCBS->cClassTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_VBC", 'n', imposto->IBSCBS->gIBSCBS->vBC),
        NFE_COL("NDE_IBSCBS_GIBSCBS_VIBS", 'n', imposto->IBSCBS->gIBSCBS->vIBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_PIBSUF", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->pIBSUF),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_PDIF", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->gDif->pDif),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_VDIF", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->gDif->vDif),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_VIBSUF", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->vIBSUF),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_GDEVTRIB_PDEVTRIB", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->gDevTrib->pDevTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_GDEVTRIB_VDEVTRIB", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->gDevTrib->vDevTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_GRED_PREDALIQ", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->gRed->pRedAliq),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSUF_GRED_PALIQEFET", 'n', imposto->IBSCBS->gIBSCBS->gIBSUF->gRed->pAliqEfet),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_PIBSMUN", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->pIBSMun),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_PDIF", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->gDif->pDif),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_VDIF", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->gDif->vDif),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_VIBSMUN", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->vIBSMun),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_GDEVTRIB_PDEVTRIB", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->gDevTrib->pDevTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_GDEVTRIB_VDEVTRIB", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->gDevTrib->vDevTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_GRED_PREDALIQ", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->gRed->pRedAliq),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GIBSMUN_GRED_PALIQEFET", 'n', imposto->IBSCBS->gIBSCBS->gIBSMun->gRed->pAliqEfet),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_PCBS", 'n', imposto->IBSCBS->gIBSCBS->gCBS->pCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_PDIF", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gDif->pDif),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_VDIF", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gDif->vDif),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_VCBS", 'n', imposto->IBSCBS->gIBSCBS->gCBS->vCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GDEVTRIB_PDEVTRIB", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gDevTrib->pDevTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GDEVTRIB_VDEVTRIB", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gDevTrib->vDevTrib),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GRED_PREDALIQ", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gRed->pRedAliq),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GRED_PALIQEFET", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gRed->pAliqEfet),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GALCZFMCBS_TPALCZFMCBS", 'e', imposto->IBSCBS->gIBSCBS->gCBS->gALCZFMCBS->tpALCZFMCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GALCZFMCBS_NPROCSUFRAMA", 't', imposto->IBSCBS->gIBSCBS->gCBS->gALCZFMCBS->nProcSuframa),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GALCZFMCBS_PALIQEFETREGCBS", 'n',
                imposto->IBSCBS->gIBSCBS->gCBS->gALCZFMCBS->pAliqEfetRegCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GCBS_GALCZFMCBS_VTRIBREGCBS", 'n', imposto->IBSCBS->gIBSCBS->gCBS->gALCZFMCBS->vTribRegCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CSTREG", 'e', imposto->IBSCBS->gIBSCBS->gTribRegular->CSTReg),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_CCLASSTRIBREG", 't', imposto->IBSCBS->gIBSCBS->gTribRegular->cClassTribReg),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGIBSUF", 'n',
                imposto->IBSCBS->gIBSCBS->gTribRegular->pAliqEfetRegIBSUF),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_VTRIBREGIBSUF", 'n', imposto->IBSCBS->gIBSCBS->gTribRegular->vTribRegIBSUF),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGIBSMUN", 'n',
                imposto->IBSCBS->gIBSCBS->gTribRegular->pAliqEfetRegIBSMun),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_VTRIBREGIBSMUN", 'n', imposto->IBSCBS->gIBSCBS->gTribRegular->vTribRegIBSMun),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_PALIQEFETREGCBS", 'n', imposto->IBSCBS->gIBSCBS->gTribRegular->pAliqEfetRegCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBREGULAR_VTRIBREGCBS", 'n', imposto->IBSCBS->gIBSCBS->gTribRegular->vTribRegCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_PALIQIBSUF", 'n', imposto->IBSCBS->gIBSCBS->gTribCompraGov->pAliqIBSUF),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_VTRIBIBSUF", 'n', imposto->IBSCBS->gIBSCBS->gTribCompraGov->vTribIBSUF),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_PALIQIBSMUN", 'n', imposto->IBSCBS->gIBSCBS->gTribCompraGov->pAliqIBSMun),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_VTRIBIBSMUN", 'n', imposto->IBSCBS->gIBSCBS->gTribCompraGov->vTribIBSMun),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_PALIQCBS", 'n', imposto->IBSCBS->gIBSCBS->gTribCompraGov->pAliqCBS),
        NFE_COL("NDE_IBSCBS_GIBSCBS_GTRIBCOMPRAGOV_VTRIBCBS", 'n', imposto->IBSCBS->gIBSCBS->gTribCompraGov->vTribCBS),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_VBCCREDPRES", 'n', imposto->IBSCBS->gCredPresOper->vBCCredPres),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_CCREDPRES", 'e', imposto->IBSCBS->gCredPresOper->cCredPres),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_GIBSCREDPRES_PCREDPRES", 'n', imposto->IBSCBS->gCredPresOper->gIBSCredPres->pCredPres),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_GIBSCREDPRES_VCREDPRES", 'n', imposto->IBSCBS->gCredPresOper->gIBSCredPres->vCredPres),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_GIBSCREDPRES_VCREDPRESCONDSUS", 'n',
                imposto->IBSCBS->gCredPresOper->gIBSCredPres->vCredPresCondSus),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_GCBSCREDPRES_PCREDPRES", 'n', imposto->IBSCBS->gCredPresOper->gCBSCredPres->pCredPres),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_GCBSCREDPRES_VCREDPRES", 'n', imposto->IBSCBS->gCredPresOper->gCBSCredPres->vCredPres),
        NFE_COL("NDE_IBSCBS_GCREDPRESOPER_GCBSCREDPRES_VCREDPRESCONDSUS", 'n',
                imposto->IBSCBS->gCredPresOper->gCBSCredPres->vCredPresCondSus),
#define NFE_MONO(grupo, membro) imposto->IBSCBS->gIBSCBSMono->grupo->membro
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONOPADRAO_QBCMONO", 'n', NFE_MONO(gIBSMonoAdRem, gMonoPadrao->qBCMono)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONOPADRAO_ADREMIBS", 'n', NFE_MONO(gIBSMonoAdRem, gMonoPadrao->adRemIBS)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONOPADRAO_VIBSMONO", 'n', NFE_MONO(gIBSMonoAdRem, gMonoPadrao->vIBSMono)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONORETEN_QBCMONORETEN", 'n', NFE_MONO(gIBSMonoAdRem, gMonoReten->qBCMonoReten)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONORETEN_ADREMIBSRETEN", 'n', NFE_MONO(gIBSMonoAdRem, gMonoReten->adRemIBSReten)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONORETEN_VIBSMONORETEN", 'n', NFE_MONO(gIBSMonoAdRem, gMonoReten->vIBSMonoReten)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GMONORET_VIBSMONORET", 'n', NFE_MONO(gIBSMonoAdRem, gMonoRet->vIBSMonoRet)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GPBIODIFERENCA_QBCBIOCOMB", 'n', NFE_MONO(gIBSMonoAdRem, gpBioDiferenca->qBCBioComb)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADREM_GPBIODIFERENCA_VIBSDIFERENCA", 'n',
                NFE_MONO(gIBSMonoAdRem, gpBioDiferenca->vIBSDiferenca)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONOPADRAO_VBCMONO", 'n', NFE_MONO(gIBSMonoAdValorem, gMonoPadrao->vBCMono)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONOPADRAO_PALIQMONOUF", 'n',
                NFE_MONO(gIBSMonoAdValorem, gMonoPadrao->pAliqMonoUF)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONOPADRAO_VIBSMONOUF", 'n', NFE_MONO(gIBSMonoAdValorem, gMonoPadrao->vIBSMonoUF)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONOPADRAO_PALIQMONOMUN", 'n',
                NFE_MONO(gIBSMonoAdValorem, gMonoPadrao->pAliqMonoMun)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONOPADRAO_VIBSMONOMUN", 'n',
                NFE_MONO(gIBSMonoAdValorem, gMonoPadrao->vIBSMonoMun)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONOPADRAO_VIBSMONO", 'n', NFE_MONO(gIBSMonoAdValorem, gMonoPadrao->vIBSMono)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONORETEN_VBCMONORETEN", 'n',
                NFE_MONO(gIBSMonoAdValorem, gMonoReten->vBCMonoReten)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONORETEN_PALIQMONORETEN", 'n',
                NFE_MONO(gIBSMonoAdValorem, gMonoReten->pAliqMonoReten)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONORETEN_VIBSMONORETEN", 'n',
                NFE_MONO(gIBSMonoAdValorem, gMonoReten->vIBSMonoReten)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GMONORET_VIBSMONORET", 'n', NFE_MONO(gIBSMonoAdValorem, gMonoRet->vIBSMonoRet)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GPBIODIFERENCA_QBCBIOCOMB", 'n',
                NFE_MONO(gIBSMonoAdValorem, gpBioDiferenca->qBCBioComb)),
        NFE_COL("NDE_IBSCBS_GIBSMONOADVALOREM_GPBIODIFERENCA_VIBSDIFERENCA", 'n',
                NFE_MONO(gIBSMonoAdValorem, gpBioDiferenca->vIBSDiferenca)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONOPADRAO_QBCMONO", 'n', NFE_MONO(gCBSMonoAdRem, gMonoPadrao->qBCMono)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONOPADRAO_ADREMCBS", 'n', NFE_MONO(gCBSMonoAdRem, gMonoPadrao->adRemCBS)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONOPADRAO_VCBSMONO", 'n', NFE_MONO(gCBSMonoAdRem, gMonoPadrao->vCBSMono)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONORETEN_QBCMONORETEN", 'n', NFE_MONO(gCBSMonoAdRem, gMonoReten->qBCMonoReten)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONORETEN_ADREMCBSRETEN", 'n', NFE_MONO(gCBSMonoAdRem, gMonoReten->adRemCBSReten)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONORETEN_VCBSMONORETEN", 'n', NFE_MONO(gCBSMonoAdRem, gMonoReten->vCBSMonoReten)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GMONORET_VCBSMONORET", 'n', NFE_MONO(gCBSMonoAdRem, gMonoRet->vCBSMonoRet)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GPBIODIFERENCA_QBCBIOCOMB", 'n', NFE_MONO(gCBSMonoAdRem, gpBioDiferenca->qBCBioComb)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADREM_GPBIODIFERENCA_VCBSDIFERENCA", 'n',
                NFE_MONO(gCBSMonoAdRem, gpBioDiferenca->vCBSDiferenca)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONOPADRAO_VBCMONO", 'n', NFE_MONO(gCBSMonoAdValorem, gMonoPadrao->vBCMono)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONOPADRAO_PALIQMONOCBS", 'n',
                NFE_MONO(gCBSMonoAdValorem, gMonoPadrao->pAliqMonoCBS)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONOPADRAO_VCBSMONO", 'n', NFE_MONO(gCBSMonoAdValorem, gMonoPadrao->vCBSMono)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONORETEN_VBCMONORETEN", 'n',
                NFE_MONO(gCBSMonoAdValorem, gMonoReten->vBCMonoReten)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONORETEN_PALIQMONORETEN", 'n',
                NFE_MONO(gCBSMonoAdValorem, gMonoReten->pAliqMonoReten)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONORETEN_VCBSMONORETEN", 'n',
                NFE_MONO(gCBSMonoAdValorem, gMonoReten->vCBSMonoReten)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GMONORET_VCBSMONORET", 'n', NFE_MONO(gCBSMonoAdValorem, gMonoRet->vCBSMonoRet)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GPBIODIFERENCA_QBCBIOCOMB", 'n',
                NFE_MONO(gCBSMonoAdValorem, gpBioDiferenca->qBCBioComb)),
        NFE_COL("NDE_IBSCBS_GCBSMONOADVALOREM_GPBIODIFERENCA_VCBSDIFERENCA", 'n',
                NFE_MONO(gCBSMonoAdValorem, gpBioDiferenca->vCBSDiferenca)),
#undef NFE_MONO
        NFE_COL("NDE_IBSCBS_GIBSCBSMONO_VTOTIBSMONOITEM", 'n', imposto->IBSCBS->gIBSCBSMono->vTotIBSMonoItem),
        NFE_COL("NDE_IBSCBS_GIBSCBSMONO_VTOTCBSMONOITEM", 'n', imposto->IBSCBS->gIBSCBSMono->vTotCBSMonoItem),
        NFE_COL("NDE_IBSCBS_GTRANSFCRED_VIBS", 'n', imposto->IBSCBS->gTransfCred->vIBS),
        NFE_COL("NDE_IBSCBS_GTRANSFCRED_VCBS", 'n', imposto->IBSCBS->gTransfCred->vCBS),
        MapaEspecial<R>(
            "NDE_IBSCBS_GAJUSTECOMPET_COMPETAPUR", 'd',
            [](const TNfeLinha&, const TField& f, R& r) {
                r.imposto->IBSCBS->gAjusteCompet->competApur = f.IsNull() ? QDate() : f.AsDate();
            },
            [](const R& r) -> std::optional<QVariant> {
                const QDate d = r.imposto->IBSCBS->gAjusteCompet->competApur;
                return d.isValid() ? QVariant(d) : QVariant();
            }),
        NFE_COL("NDE_IBSCBS_GAJUSTECOMPET_VIBS", 'n', imposto->IBSCBS->gAjusteCompet->vIBS),
        NFE_COL("NDE_IBSCBS_GAJUSTECOMPET_VCBS", 'n', imposto->IBSCBS->gAjusteCompet->vCBS),
        NFE_COL("NDE_IBSCBS_GESTORNOCRED_VIBSESTCRED", 'n', imposto->IBSCBS->gEstornoCred->vIBSEstCred),
        NFE_COL("NDE_IBSCBS_GESTORNOCRED_VCBSESTCRED", 'n', imposto->IBSCBS->gEstornoCred->vCBSEstCred),
        MapaEspecial<R>(
            "NDE_IBSCBS_GCREDPRESIBSZFM_COMPETAPUR", 'd',
            [](const TNfeLinha&, const TField& f, R& r) {
                r.imposto->IBSCBS->gCredPresIBSZFM->competApur = f.IsNull() ? QDate() : f.AsDate();
            },
            [](const R& r) -> std::optional<QVariant> {
                const QDate d = r.imposto->IBSCBS->gCredPresIBSZFM->competApur;
                return d.isValid() ? QVariant(d) : QVariant();
            }),
        NFE_COL("NDE_IBSCBS_GCREDPRESIBSZFM_TPCREDPRESIBSZFM", 'e', imposto->IBSCBS->gCredPresIBSZFM->tpCredPresIBSZFM),
        NFE_COL("NDE_IBSCBS_GCREDPRESIBSZFM_VCREDPRESIBSZFM", 'n', imposto->IBSCBS->gCredPresIBSZFM->vCredPresIBSZFM),
        NFE_COL("NDE_DET_VITEM", 'n', vItem),
        NFE_COL("NDE_DFEREFERENCIADO_CHAVEACESSO", 't', DFeReferenciado->chaveAcesso),
        NFE_COL("NDE_DFEREFERENCIADO_NITEM", 'i', DFeReferenciado->nItem),
    };
}

#undef NFE_COL

// ---- reading rows

// The columns of an open query.
class TMapaLinhaQuery : public TNfeLinha {
public:
    explicit TMapaLinhaQuery(const TSQLQuery& q) : FQuery(q) {}
    const TField* Campo(const QString& nome) const override { return FQuery.FindField(NfeColunaFisica(nome)); }

private:
    const TSQLQuery& FQuery;
};

// A query of the note's database, open, with `valor` bound to its one parameter :VINCULO.
std::unique_ptr<TSQLQuery> MapaAbrir(TCaseManager& manager, const QString& sql, const QString& valor)
{
    TOvAbstractManager* db = manager.DBManager();
    if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    std::unique_ptr<TSQLQuery> q = db->CreateQuery(sql, false, true);
    if (!q) platform::Abort(); // the connection failure was shown
    q->ParamByName(QStringLiteral("VINCULO")).SetAsString(valor);
    q->Open();
    return q;
}

// Every row of the query into a new entry of `lista` (found for the row by `destino`), column by
// column; `depois` runs on each new entry with the row still current.
template <class R, class Destino, class Depois>
void MapaLerLinhas(TSQLQuery& q, const TNfeTabela<R>& tabela, Destino destino, Depois depois)
{
    std::vector<const TField*> campos;
    campos.reserve(tabela.size());
    for (const TNfeColuna<R>& c : tabela) {
        const TField* f = q.FindField(NfeColunaFisica(QString::fromLatin1(c.Nome)));
        if (!f) throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + QString::fromLatin1(c.Nome));
        campos.push_back(f);
    }
    const TMapaLinhaQuery linha(q);
    for (q.First(); !q.Eof(); q.Next()) {
        R* r = destino(q);
        if (!r) continue;
        for (std::size_t i = 0; i < tabela.size(); ++i)
            if (tabela[i].Ler) tabela[i].Ler(linha, *campos[i], *r);
        depois(*r, q);
    }
}

template <class R, class L>
void MapaLerFilhos(TCaseManager& manager, const TNfeSubTabela& sub, const TNfeTabela<R>& tabela, const QString& chave,
                   L& lista)
{
    std::unique_ptr<TSQLQuery> q =
        MapaAbrir(manager,
                  QStringLiteral("SELECT * FROM ") + QString::fromLatin1(sub.Tabela) + QStringLiteral(" WHERE ") +
                      QString::fromLatin1(sub.Vinculo) + QStringLiteral(" = :VINCULO ORDER BY ") + QString::fromLatin1(sub.Ordem),
                  chave);
    MapaLerLinhas(*q, tabela, [&lista](TSQLQuery&) { return lista.New(); }, [](R&, TSQLQuery&) {});
}

// The rows of an item-level table of every item of the note at once, each into the list of its
// item (`itens`: item key -> item).
template <class R, class L>
void MapaLerNetos(TCaseManager& manager, const TNfeSubTabela& sub, const TNfeTabela<R>& tabela, const QString& chave,
                  const QHash<QString, TDetCollectionItem*>& itens, L lista)
{
    const QString t = QString::fromLatin1(sub.Tabela);
    std::unique_ptr<TSQLQuery> q = MapaAbrir(
        manager,
        QStringLiteral("SELECT ") + t + QStringLiteral(".* FROM ") + t + QStringLiteral(" WHERE ") + t +
            QStringLiteral(".NDE_UUID IN (SELECT NDE_UUID FROM NFEDET WHERE NFE_UUID = :VINCULO) ORDER BY ") + t + u'.' +
            QString::fromLatin1(sub.Vinculo) + QStringLiteral(", ") + t + u'.' + QString::fromLatin1(sub.Ordem),
        chave);
    const TField& vinculo = q->FieldByName(QStringLiteral("NDE_UUID"));
    MapaLerLinhas(
        *q, tabela,
        [&](TSQLQuery&) -> R* {
            TDetCollectionItem* item = itens.value(vinculo.AsString());
            return item ? lista(*item).New() : nullptr;
        },
        [](R&, TSQLQuery&) {});
}

// ---- writing rows

// One prepared INSERT of a sub-record table: key, link, the mapped columns and any extra columns.
template <class R>
class TMapaInsercao {
public:
    TMapaInsercao(TCaseManager& manager, const TNfeSubTabela& sub, const TNfeTabela<R>& tabela,
                  const QStringList& extras = {})
        : FTabela(tabela)
    {
        QStringList colunas{QString::fromLatin1(sub.Chave), QString::fromLatin1(sub.Vinculo)};
        for (const TNfeColuna<R>& c : tabela) colunas << NfeColunaFisica(QString::fromLatin1(c.Nome));
        colunas << extras;
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral(":P%1").arg(i);
        TOvAbstractManager* db = manager.DBManager();
        if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
        FQuery = db->CreateQuery(QStringLiteral("INSERT INTO ") + QString::fromLatin1(sub.Tabela) + QStringLiteral(" (") +
                                     colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                     marcas.join(QStringLiteral(", ")) + u')',
                                 false, false);
        if (!FQuery) platform::Abort();
        for (int i = 0; i < colunas.size(); ++i) FParams.push_back(&FQuery->ParamByName(QStringLiteral("P%1").arg(i)));
    }

    // Inserts the entry under a new key, linked to `vinculo`; the extra columns take `extras`.
    // Gives the new key.
    QString Inserir(const R& r, const QString& vinculo, const QVariantList& extras = {})
    {
        const QString chave = TextNewUUID(true);
        FParams[0]->SetAsString(chave);
        FParams[1]->SetAsString(vinculo);
        for (std::size_t i = 0; i < FTabela.size(); ++i) {
            const std::optional<QVariant> v = FTabela[i].Valor(r);
            FParams[i + 2]->Value = v ? *v : QVariant();
        }
        for (int i = 0; i < extras.size(); ++i) FParams[FTabela.size() + 2 + std::size_t(i)]->Value = extras[i];
        FQuery->ExecSQL();
        return chave;
    }

private:
    const TNfeTabela<R>& FTabela;
    std::unique_ptr<TSQLQuery> FQuery;
    std::vector<platform::data::TParam*> FParams;
};

template <class R, class L>
void MapaGravarFilhos(TCaseManager& manager, const TNfeSubTabela& sub, const TNfeTabela<R>& tabela, const L& lista,
                      const QString& vinculo)
{
    if (lista.Count() == 0) return;
    TMapaInsercao<R> insercao(manager, sub, tabela);
    for (const R* r : lista) insercao.Inserir(*r, vinculo);
}

void MapaExecutar(TCaseManager& manager, const QString& sql, const QString& chave)
{
    TOvAbstractManager* db = manager.DBManager();
    if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    std::unique_ptr<TSQLQuery> q = db->CreateQuery(sql, false, false);
    if (!q) platform::Abort();
    q->ParamByName(QStringLiteral("VINCULO")).SetAsString(chave);
    q->ExecSQL();
}

} // namespace

const TNfeSubTabela kRef{"NFEREF", "NRE_UUID", "NFE_UUID", "NRE_SEQ"};
const TNfeSubTabela kVol{"NFEVOL", "NFV_UUID", "NFE_UUID", "NFV_SEQ"};
const TNfeSubTabela kPag{"NFEPAG", "NFP_UUID", "NFE_UUID", "NFP_SEQ"};
const TNfeSubTabela kDup{"NFEDUP", "NDU_UUID", "NFE_UUID", "NDU_SEQ"};
const TNfeSubTabela kReboque{"NFEREBOQUE", "NFR_UUID", "NFE_UUID", "NFR_SEQ"};
const TNfeSubTabela kDet{"NFEDET", "NDE_UUID", "NFE_UUID", "NDE_DET_NITEM, NDE_SEQ"};
const TNfeSubTabela kDetGCred{"NFEDETGCRED", "NDG_UUID", "NDE_UUID", "NDG_SEQ"};
const TNfeSubTabela kDetArma{"NFEDETARMA", "NDA_UUID", "NDE_UUID", "NDA_SEQ"};
const TNfeSubTabela kDetDi{"NFEDETDI", "NDD_UUID", "NDE_UUID", "NDD_SEQ"};
const TNfeSubTabela kDetDiAdi{"NFEDETDIADI", "NDI_UUID", "NDD_UUID", "NDI_SEQ"};
const TNfeSubTabela kDetExport{"NFEDETEXPORT", "NDX_UUID", "NDE_UUID", "NDX_SEQ"};
const TNfeSubTabela kDetRastro{"NFEDETRASTRO", "NDR_UUID", "NDE_UUID", "NDR_SEQ"};
const TNfeSubTabela kDetOrigComb{"NFEDETORIGCOMB", "NDO_UUID", "NDE_UUID", "NDO_SEQ"};

const TNfeTabela<TNFe>& TabelaNfe()
{
    static const TNfeTabela<TNFe> t = MapaTabelaNfe();
    return t;
}
const TNfeTabela<TNFrefCollectionItem>& TabelaRef()
{
    static const TNfeTabela<TNFrefCollectionItem> t = MapaTabelaRef();
    return t;
}
const TNfeTabela<TVolCollectionItem>& TabelaVol()
{
    static const TNfeTabela<TVolCollectionItem> t = MapaTabelaVol();
    return t;
}
const TNfeTabela<TpagCollectionItem>& TabelaPag()
{
    static const TNfeTabela<TpagCollectionItem> t = MapaTabelaPag();
    return t;
}
const TNfeTabela<TDupCollectionItem>& TabelaDup()
{
    static const TNfeTabela<TDupCollectionItem> t = MapaTabelaDup();
    return t;
}
const TNfeTabela<TReboqueCollectionItem>& TabelaReboque()
{
    static const TNfeTabela<TReboqueCollectionItem> t = MapaTabelaReboque();
    return t;
}
const TNfeTabela<TDetCollectionItem>& TabelaDet()
{
    static const TNfeTabela<TDetCollectionItem> t = MapaTabelaDet();
    return t;
}
const TNfeTabela<TCredPresumidoCollectionItem>& TabelaDetGCred()
{
    static const TNfeTabela<TCredPresumidoCollectionItem> t = MapaTabelaDetGCred();
    return t;
}
const TNfeTabela<TArmaCollectionItem>& TabelaDetArma()
{
    static const TNfeTabela<TArmaCollectionItem> t = MapaTabelaDetArma();
    return t;
}
const TNfeTabela<TDICollectionItem>& TabelaDetDi()
{
    static const TNfeTabela<TDICollectionItem> t = MapaTabelaDetDi();
    return t;
}
const TNfeTabela<TAdiCollectionItem>& TabelaDetDiAdi()
{
    static const TNfeTabela<TAdiCollectionItem> t = MapaTabelaDetDiAdi();
    return t;
}
const TNfeTabela<TdetExportCollectionItem>& TabelaDetExport()
{
    static const TNfeTabela<TdetExportCollectionItem> t = MapaTabelaDetExport();
    return t;
}
const TNfeTabela<TRastroCollectionItem>& TabelaDetRastro()
{
    static const TNfeTabela<TRastroCollectionItem> t = MapaTabelaDetRastro();
    return t;
}
const TNfeTabela<TorigCombCollectionItem>& TabelaDetOrigComb()
{
    static const TNfeTabela<TorigCombCollectionItem> t = MapaTabelaDetOrigComb();
    return t;
}

QString NfeColunaFisica(const QString& nome)
{
    if (nome.size() <= 31) return nome;
    static const std::array<quint32, 256> tabela = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char b : nome.toLatin1()) crc = tabela[(crc ^ quint8(b)) & 0xFF] ^ (crc >> 8);
    crc ^= 0xFFFFFFFFu;
    return nome.left(22) + u'_' + QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

QStringList LinhasLista(const QString& texto)
{
    if (texto.isEmpty()) return {};
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = texto.split(quebra);
    // a break at the very end closes the last line instead of opening an empty one
    if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

void NfeParaDoda(TCaseManager& manager, const TNfeLinha& linha, const QString& chave, TNFe& nfe)
{
    for (const TNfeColuna<TNFe>& c : TabelaNfe()) {
        const TField* f = linha.Campo(QString::fromLatin1(c.Nome));
        if (!f) throw platform::Exception(QStringLiteral("Não foi possível encontrar o campo ") + QString::fromLatin1(c.Nome));
        if (c.Ler) c.Ler(linha, *f, nfe);
    }
    MapaLerFilhos(manager, kRef, TabelaRef(), chave, *nfe.ide->NFref);
    MapaLerFilhos(manager, kVol, TabelaVol(), chave, *nfe.transp->vol);
    MapaLerFilhos(manager, kPag, TabelaPag(), chave, *nfe.pag);
    MapaLerFilhos(manager, kDup, TabelaDup(), chave, *nfe.cobr->dup);
    MapaLerFilhos(manager, kReboque, TabelaReboque(), chave, *nfe.transp->reboque);

    // the items, then every item-level table once for the whole note
    QHash<QString, TDetCollectionItem*> itens;
    std::unique_ptr<TSQLQuery> q = MapaAbrir(
        manager, QStringLiteral("SELECT * FROM NFEDET WHERE NFE_UUID = :VINCULO ORDER BY ") + QString::fromLatin1(kDet.Ordem),
        chave);
    const TField& chaveItem = q->FieldByName(QStringLiteral("NDE_UUID"));
    MapaLerLinhas(
        *q, TabelaDet(), [&nfe](TSQLQuery&) { return nfe.det->New(); },
        [&](TDetCollectionItem& item, TSQLQuery&) { itens.insert(chaveItem.AsString(), &item); });
    if (itens.isEmpty()) return;
    MapaLerNetos(manager, kDetGCred, TabelaDetGCred(), chave, itens,
                 [](TDetCollectionItem& i) -> TCredPresumidoCollection& { return *i.prod->gCred; });
    MapaLerNetos(manager, kDetArma, TabelaDetArma(), chave, itens,
                 [](TDetCollectionItem& i) -> TArmaCollection& { return *i.prod->arma; });
    // import declarations, with their additions by declaration key
    QHash<QString, TDICollectionItem*> declaracoes;
    {
        std::unique_ptr<TSQLQuery> d = MapaAbrir(
            manager,
            QStringLiteral("SELECT NFEDETDI.* FROM NFEDETDI WHERE NFEDETDI.NDE_UUID IN (SELECT NDE_UUID FROM NFEDET WHERE "
                           "NFE_UUID = :VINCULO) ORDER BY NFEDETDI.NDE_UUID, NFEDETDI.") +
                QString::fromLatin1(kDetDi.Ordem),
            chave);
        const TField& vinculo = d->FieldByName(QStringLiteral("NDE_UUID"));
        const TField& chaveDi = d->FieldByName(QStringLiteral("NDD_UUID"));
        MapaLerLinhas(
            *d, TabelaDetDi(),
            [&](TSQLQuery&) -> TDICollectionItem* {
                TDetCollectionItem* item = itens.value(vinculo.AsString());
                return item ? item->prod->DI->New() : nullptr;
            },
            [&](TDICollectionItem& di, TSQLQuery&) { declaracoes.insert(chaveDi.AsString(), &di); });
    }
    if (!declaracoes.isEmpty()) {
        std::unique_ptr<TSQLQuery> a = MapaAbrir(
            manager,
            QStringLiteral("SELECT NFEDETDIADI.* FROM NFEDETDIADI WHERE NFEDETDIADI.NDD_UUID IN (SELECT NDD_UUID FROM "
                           "NFEDETDI WHERE NDE_UUID IN (SELECT NDE_UUID FROM NFEDET WHERE NFE_UUID = :VINCULO)) ORDER BY "
                           "NFEDETDIADI.NDD_UUID, NFEDETDIADI.") +
                QString::fromLatin1(kDetDiAdi.Ordem),
            chave);
        const TField& vinculo = a->FieldByName(QStringLiteral("NDD_UUID"));
        MapaLerLinhas(
            *a, TabelaDetDiAdi(),
            [&](TSQLQuery&) -> TAdiCollectionItem* {
                TDICollectionItem* di = declaracoes.value(vinculo.AsString());
                return di ? di->adi->New() : nullptr;
            },
            [](TAdiCollectionItem&, TSQLQuery&) {});
    }
    MapaLerNetos(manager, kDetExport, TabelaDetExport(), chave, itens,
                 [](TDetCollectionItem& i) -> TdetExportCollection& { return *i.prod->detExport; });
    MapaLerNetos(manager, kDetRastro, TabelaDetRastro(), chave, itens,
                 [](TDetCollectionItem& i) -> TRastroCollection& { return *i.prod->rastro; });
    MapaLerNetos(manager, kDetOrigComb, TabelaDetOrigComb(), chave, itens,
                 [](TDetCollectionItem& i) -> TorigCombCollection& { return *i.prod->comb->origComb; });
}

void DodaParaNfe(TCaseManager& manager, const TNFe& nfe, const QString& chave,
                 const std::function<void(const QString& coluna, const QVariant& valor)>& gravar)
{
    for (const TNfeColuna<TNFe>& c : TabelaNfe()) {
        const std::optional<QVariant> v = c.Valor(nfe);
        if (v) gravar(NfeColunaFisica(QString::fromLatin1(c.Nome)), *v);
    }

    TCaseTransaction transacao(&manager);
    // the children of the former items first, then the note's own sub-rows
    const QString itensDaNota = QStringLiteral("(SELECT NDE_UUID FROM NFEDET WHERE NFE_UUID = :VINCULO)");
    MapaExecutar(manager,
                 QStringLiteral("DELETE FROM NFEDETDIADI WHERE NDD_UUID IN (SELECT NDD_UUID FROM NFEDETDI WHERE NDE_UUID IN ") +
                     itensDaNota + u')',
                 chave);
    for (const TNfeSubTabela* s : {&kDetGCred, &kDetArma, &kDetDi, &kDetExport, &kDetRastro, &kDetOrigComb})
        MapaExecutar(manager,
                     QStringLiteral("DELETE FROM ") + QString::fromLatin1(s->Tabela) + QStringLiteral(" WHERE NDE_UUID IN ") +
                         itensDaNota,
                     chave);
    for (const TNfeSubTabela* s : {&kRef, &kVol, &kPag, &kDup, &kReboque, &kDet})
        MapaExecutar(manager,
                     QStringLiteral("DELETE FROM ") + QString::fromLatin1(s->Tabela) + QStringLiteral(" WHERE NFE_UUID = :VINCULO"),
                     chave);

    MapaGravarFilhos(manager, kRef, TabelaRef(), *nfe.ide->NFref, chave);
    MapaGravarFilhos(manager, kVol, TabelaVol(), *nfe.transp->vol, chave);
    MapaGravarFilhos(manager, kPag, TabelaPag(), *nfe.pag, chave);
    MapaGravarFilhos(manager, kDup, TabelaDup(), *nfe.cobr->dup, chave);
    MapaGravarFilhos(manager, kReboque, TabelaReboque(), *nfe.transp->reboque, chave);
    if (nfe.det->Count() > 0) {
        // items are imported with their automatic calculations off
        TMapaInsercao<TDetCollectionItem> itens(manager, kDet, TabelaDet(), {QStringLiteral("NDE_CALCULOAUTO")});
        std::optional<TMapaInsercao<TCredPresumidoCollectionItem>> gcred;
        std::optional<TMapaInsercao<TArmaCollectionItem>> armas;
        std::optional<TMapaInsercao<TDICollectionItem>> dis;
        std::optional<TMapaInsercao<TAdiCollectionItem>> adis;
        std::optional<TMapaInsercao<TdetExportCollectionItem>> exports;
        std::optional<TMapaInsercao<TRastroCollectionItem>> rastros;
        std::optional<TMapaInsercao<TorigCombCollectionItem>> origens;
        auto gravarNetos = [&manager](auto& insercao, const TNfeSubTabela& sub, const auto& tabela, const auto& lista,
                                      const QString& vinculo) {
            for (const auto* r : lista) {
                if (!insercao) insercao.emplace(manager, sub, tabela);
                insercao->Inserir(*r, vinculo);
            }
        };
        for (const TDetCollectionItem* item : *nfe.det) {
            const QString chaveItem = itens.Inserir(*item, chave, {QVariant(0)});
            gravarNetos(gcred, kDetGCred, TabelaDetGCred(), *item->prod->gCred, chaveItem);
            gravarNetos(armas, kDetArma, TabelaDetArma(), *item->prod->arma, chaveItem);
            for (const TDICollectionItem* di : *item->prod->DI) {
                if (!dis) dis.emplace(manager, kDetDi, TabelaDetDi());
                const QString chaveDi = dis->Inserir(*di, chaveItem);
                gravarNetos(adis, kDetDiAdi, TabelaDetDiAdi(), *di->adi, chaveDi);
            }
            gravarNetos(exports, kDetExport, TabelaDetExport(), *item->prod->detExport, chaveItem);
            gravarNetos(rastros, kDetRastro, TabelaDetRastro(), *item->prod->rastro, chaveItem);
            gravarNetos(origens, kDetOrigComb, TabelaDetOrigComb(), *item->prod->comb->origComb, chaveItem);
        }
    }
    transacao.Commit();
}

} // namespace ordavo::nfemapa
