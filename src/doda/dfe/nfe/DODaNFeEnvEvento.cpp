#include "doda/dfe/nfe/DODaNFeEnvEvento.h"

#include "doda/common/DODaValidador.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/nfe/DODaNFeRetEnvEvento.h"

#include <QFile>
#include <QFileInfo>

namespace doda {

namespace {

const QString kNFeNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kMaximoOcorrencias = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
// A stored event file larger than this is not one the authority or this program made.
constexpr qint64 kTamanhoMaximoArquivo = 16LL * 1024 * 1024;

using enum TDODaTipoEvento;

bool Entre(TDODaTipoEvento t, TDODaTipoEvento de, TDODaTipoEvento ate)
{
    return static_cast<int>(t) >= static_cast<int>(de) && static_cast<int>(t) <= static_cast<int>(ate);
}

bool ManifestacaoDestinatario(TDODaTipoEvento t)
{
    return t == teManifDestConfirmacao || t == teManifDestCiencia || t == teManifDestDesconhecimento
           || t == teManifDestOperNaoRealizada;
}

// Events whose texts keep their accents.
bool MantemAcentos(TDODaTipoEvento t)
{
    return t == teAtorInteressadoNFe || t == teCancConcFinanceira
           || Entre(t, tePagIntegLibCredPresAdq, teAtualizacaoDataPrevisaoEntrega);
}

// A key as the layout carries it: 44 digits with the right check digit (no prefix).
bool ChaveValida(const QString& chave) { return chave.size() == 44 && ApenasDigitos(chave) && ChaveAcessoValida(chave); }

bool DataVazia(const QDateTime& dt) { return !dt.isValid() || dt.date() <= QDate(1899, 12, 30); }

// Date and time with the UTC offset of the state at that moment: 2025-01-31T14:05:09-03:00.
QString DataHoraComFuso(const QDateTime& dt, const QString& uf)
{
    if (DataVazia(dt)) return QString();
    return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + GetUTC(uf, dt);
}

} // namespace

TEventoNFe::TEventoNFe() = default;
TEventoNFe::~TEventoNFe() = default;

std::unique_ptr<TDODaXmlWriterOptions> TEventoNFe::CriarOpcoes()
{
    auto opcoes = std::make_unique<TDODaXmlWriterOptions>();
    opcoes->SomenteLatin1 = true; // the events' schemas allow Latin-1 only, as the NF-e's
    return opcoes;
}

void TEventoNFe::Campo(TDODaXmlNode* pai, TTipoCampoXml tipo, const char* id, const char* tag, int min, int max,
                       int ocorrencia, const QVariant& valor, const QString& descricao)
{
    pai->AnexarFilho(EscreverCampo(tipo, QString::fromLatin1(id), QString::fromLatin1(tag), qint16(min), qint16(max),
                                   qint16(ocorrencia), valor, descricao));
}

void TEventoNFe::AlertaOcorrencias(const char* tag, int quantidade, int maximo)
{
    if (quantidade > maximo)
        RegistrarAlerta(QStringLiteral("#1"), QString::fromLatin1(tag), QString(), kMaximoOcorrencias + QString::number(maximo));
}

bool TEventoNFe::MontarDocumento()
{
    ListaDeAlertas.clear();
    Documento().Limpar();
    auto raiz = CriarElemento(QStringLiteral("envEvento"), kNFeNamespace);
    raiz->DefinirAtributo(QStringLiteral("versao"), Versao);
    TDODaXmlNode* envEvento = Documento().SetRaiz(std::move(raiz));
    envEvento->AnexarFilho(EscreverCampo(tcxInteiro64, QStringLiteral("#1"), QStringLiteral("idLote"), 1, 15, 1,
                                         QVariant::fromValue(idLote), QStringLiteral("Numero do Lote")));
    for (TNo& evento : EscreverEventos()) envEvento->AnexarFilho(std::move(evento));
    Xml = ChangeLineBreak(Documento().GetTextoXml(), QString());
    return true;
}

std::vector<TEventoNFe::TNo> TEventoNFe::EscreverEventos()
{
    std::vector<TNo> eventos;
    for (int i = 0; i < Evento->Count(); ++i) {
        TInfEventoCollectionItem& item = *Evento->GetItem(i);
        TInfEvento& inf = *item.InfEvento;
        inf.Id = QStringLiteral("ID") + inf.TipoEvento() + ChaveSemPrefixo(inf.chNFe)
                 + QString::asprintf("%.2d", inf.nSeqEvento);
        if (inf.Id.size() < 54)
            RegistrarAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(), QStringLiteral("ID de Evento inválido"));
        TNo evento = CriarElemento(QStringLiteral("evento"), kNFeNamespace);
        evento->DefinirAtributo(QStringLiteral("versao"), Versao);
        evento->AnexarFilho(EscreverInfEvento(i));
        if (!item.Signature->URI.isEmpty()) evento->AnexarFilho(CriarNoAssinatura(*item.Signature));
        eventos.push_back(std::move(evento));
    }
    AlertaOcorrencias("evento", Evento->Count(), 20);
    return eventos;
}

TEventoNFe::TNo TEventoNFe::EscreverInfEvento(int i)
{
    const TInfEvento& inf = *Evento->GetItem(i)->InfEvento;
    TNo no = CriarElemento(QStringLiteral("infEvento"));
    no->DefinirAtributo(QStringLiteral("Id"), inf.Id);
    TDODaXmlNode* p = no.get();
    const int orgao = inf.GetcOrgao();
    Campo(p, tcxInteiro, "HP08", "cOrgao", 1, 2, 1, orgao);
    Campo(p, tcxTexto, "HP09", "tpAmb", 1, 1, 1, TipoAmbienteToStr(inf.tpAmb), QStringLiteral("Identificação do Ambiente"));

    // The author: the entry's document, else the key's issuer. Series 910 to 969 are issued by a
    // person, whose CPF fills the key's issuer field, except in the recipient's manifestations.
    QString doc = OnlyCPFCNPJAlphaNum(inf.CNPJ);
    const int serie = SerieDaChave(inf.chNFe);
    const bool seriePessoa = serie >= 910 && serie <= 969;
    if (doc.isEmpty()) {
        doc = CNPJCPFDaChave(inf.chNFe);
        if (doc.size() == 11 && seriePessoa && ManifestacaoDestinatario(inf.tpEvento))
            doc = ChaveSemPrefixo(inf.chNFe).mid(6, 14);
    }
    if (doc.size() == 14 && seriePessoa && !ManifestacaoDestinatario(inf.tpEvento)) doc = doc.mid(3, 11);
    if (doc.size() == 14) {
        Campo(p, tcxTexto, "HP10", "CNPJ", 14, 14, 1, doc, QStringLiteral("CNPJ(MF)"));
        if (!ValidarCNPJ(doc).isEmpty())
            RegistrarAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"),
                            QStringLiteral("Conteúdo inválido"));
    } else {
        Campo(p, tcxTexto, "HP11", "CPF", 11, 11, 1, doc, QStringLiteral("CPF"));
        if (!ValidarCPF(doc).isEmpty())
            RegistrarAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"), QStringLiteral("CPF"),
                            QStringLiteral("Conteúdo inválido"));
    }
    Campo(p, tcxTexto, "HP12", "chNFe", 44, 44, 1, inf.chNFe, QStringLiteral("Chave do DFe"));
    if (!ChaveValida(inf.chNFe))
        RegistrarAlerta(QStringLiteral("HP12"), QStringLiteral("chNFe"), QStringLiteral("Chave do DFe"),
                        QStringLiteral("Chave de NF-e inválida"));
    Campo(p, tcxTexto, "HP13", "dhEvento", 1, 50, 1, DataHoraComFuso(inf.dhEvento, CodigoUFparaUF(orgao)));
    Campo(p, tcxInteiro, "HP14", "tpEvento", 6, 6, 1, inf.TipoEvento());
    Campo(p, tcxInteiro, "HP15", "nSeqEvento", 1, 2, 1, inf.nSeqEvento);
    Campo(p, tcxTexto, "HP16", "verEvento", 1, 4, 1, Versao);

    if (MantemAcentos(inf.tpEvento)) Opcoes().RetirarAcentos = false;
    no->AnexarFilho(EscreverDetalhe(i));
    return no;
}

TEventoNFe::TNo TEventoNFe::EscreverDetalhe(int i)
{
    const TDODaTipoEvento t = Evento->GetItem(i)->InfEvento->tpEvento;
    switch (t) {
    case teCCe: return EscreverDetCCe(i);
    case teCancelamento: return EscreverDetCancelamento(i);
    case teManifDestConfirmacao:
    case teManifDestCiencia:
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada: return EscreverDetManifestacao(i);
    case teEPECNFe: return EscreverDetEPEC(i);
    case tePedProrrog1:
    case tePedProrrog2: return EscreverDetPedProrrog(i);
    case teCanPedProrrog1:
    case teCanPedProrrog2: return EscreverDetCanPedProrrog(i);
    case teCancSubst: return EscreverDetCancSubst(i);
    case teComprEntregaNFe: return EscreverDetComprEntrega(i);
    case teCancComprEntregaNFe: return EscreverDetCancComprEntrega(i);
    case teAtorInteressadoNFe: return EscreverDetAtorInteressado(i);
    case teInsucessoEntregaNFe: return EscreverDetInsucessoEntrega(i);
    case teCancInsucessoEntregaNFe: return EscreverDetCancInsucessoEntrega(i);
    case teConcFinanceira: return EscreverDetConcFinanceira(i);
    case teCancConcFinanceira: return EscreverDetCancConcFinanceira(i);
    case teCancGenerico: return EscreverDetCancGenerico(i);
    default:
        if (Entre(t, tePagIntegLibCredPresAdq, teAtualizacaoDataPrevisaoEntrega)) return EscreverDetReforma(i);
        return nullptr;
    }
}

// detEvento with its version and the description of the entry's type.
TEventoNFe::TNo TEventoNFe::NovoDetEvento(int i, const char* idDesc)
{
    TNo det = CriarElemento(QStringLiteral("detEvento"));
    det->DefinirAtributo(QStringLiteral("versao"), Versao);
    // The tax-reform descriptions run up to 98 characters, all of them what their schemas require.
    const TDODaTipoEvento t = Evento->GetItem(i)->InfEvento->tpEvento;
    const int maximo = Entre(t, tePagIntegLibCredPresAdq, teAtualizacaoDataPrevisaoEntrega) ? 100 : 60;
    Campo(det.get(), tcxTexto, idDesc, "descEvento", 4, maximo, 1, Evento->GetItem(i)->InfEvento->TextoDescEvento());
    return det;
}

void TEventoNFe::BlocoAutor(TDODaXmlNode* det, const TDetEvento& d, const char* id1, const char* id2, const char* id3,
                            const QString& tpAutor)
{
    Campo(det, tcxInteiro, id1, "cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
    Campo(det, tcxTexto, id2, "tpAutor", 1, 1, 1, tpAutor);
    Campo(det, tcxTexto, id3, "verAplic", 1, 20, 1, d.verAplic);
}

TEventoNFe::TNo TEventoNFe::EscreverDetCCe(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    Campo(det.get(), tcxTexto, "HP20", "xCorrecao", 15, 1000, 1, d.xCorrecao);
    // The conditions of use are fixed text: a letter whose model lost them still carries them.
    const QString condUso = d.xCondUso().trimmed().isEmpty() ? kCondicaoUsoCCe : d.xCondUso();
    Campo(det.get(), tcxTexto, "HP20a", "xCondUso", 1, 5000, 1, condUso);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCancelamento(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    Campo(det.get(), tcxTexto, "HP20", "nProt", 15, 17, 1, d.nProt);
    Campo(det.get(), tcxTexto, "HP21", "xJust", 15, 255, 1, d.xJust);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetManifestacao(int i)
{
    const TInfEvento& inf = *Evento->GetItem(i)->InfEvento;
    TNo det = NovoDetEvento(i, "HP19");
    if (inf.tpEvento == teManifDestDesconhecimento)
        Campo(det.get(), tcxTexto, "HP20", "xJust", 15, 255, 0, inf.detEvento->xJust);
    else if (inf.tpEvento == teManifDestOperNaoRealizada)
        Campo(det.get(), tcxTexto, "HP20", "xJust", 15, 255, 1, inf.detEvento->xJust);
    return det;
}

void TEventoNFe::DocumentoDest(TDODaXmlNode* pai, const TDestinatario& dest)
{
    if (!dest.idEstrangeiro.isEmpty() || dest.UF == u"EX") {
        Campo(pai, tcxTexto, "HP30", "idEstrangeiro", 5, 20, 1, dest.idEstrangeiro);
        return;
    }
    const QString doc = OnlyCPFCNPJAlphaNum(dest.CNPJCPF);
    if (doc.size() == 14) {
        Campo(pai, tcxTexto, "HP28", "CNPJ", 14, 14, 1, doc, QStringLiteral("CNPJ(MF)"));
        if (!ValidarCNPJ(doc).isEmpty())
            RegistrarAlerta(QStringLiteral("HP28"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"),
                            QStringLiteral("Conteúdo inválido"));
    } else {
        Campo(pai, tcxTexto, "HP29", "CPF", 11, 11, 1, doc, QStringLiteral("CPF"));
        if (!ValidarCPF(doc).isEmpty())
            RegistrarAlerta(QStringLiteral("HP29"), QStringLiteral("CPF"), QStringLiteral("CPF"),
                            QStringLiteral("Conteúdo inválido"));
    }
}

TEventoNFe::TNo TEventoNFe::EscreverDestEPECNFe(const TInfEventoCollectionItem& item)
{
    const TDetEvento& d = *item.InfEvento->detEvento;
    TNo dest = CriarElemento(QStringLiteral("dest"));
    Campo(dest.get(), tcxTexto, "HP27", "UF", 2, 2, 1, d.dest->UF);
    DocumentoDest(dest.get(), *d.dest);
    Campo(dest.get(), tcxTexto, "HP31", "IE", 2, 14, 0, d.dest->IE);
    Campo(dest.get(), tcxDecimal2, "HP32", "vNF", 1, 15, 1, d.vNF.toDouble(), QStringLiteral("Valor Total do DF-e"));
    Campo(dest.get(), tcxDecimal2, "HP33", "vICMS", 1, 15, 1, d.vICMS.toDouble(), QStringLiteral("Valor do ICMS"));
    Campo(dest.get(), tcxDecimal2, "HP34", "vST", 1, 15, 1, d.vST.toDouble(),
          QStringLiteral("Valor TOTAL Icms substituição Tributária"));
    return dest;
}

TEventoNFe::TNo TEventoNFe::EscreverDestEPECNFCe(const TInfEventoCollectionItem& item)
{
    const TDestinatario& d = *item.InfEvento->detEvento->dest;
    if (d.UF.isEmpty() || (d.CNPJCPF.isEmpty() && d.idEstrangeiro.isEmpty())) return nullptr;
    TNo dest = CriarElemento(QStringLiteral("dest"));
    Campo(dest.get(), tcxTexto, "HP27", "UF", 2, 2, 1, d.UF);
    DocumentoDest(dest.get(), d);
    return dest;
}

TEventoNFe::TNo TEventoNFe::EscreverDetEPEC(int i)
{
    const TInfEventoCollectionItem& item = *Evento->GetItem(i);
    const TDetEvento& d = *item.InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    TDODaXmlNode* p = det.get();
    BlocoAutor(p, d, "HP20", "HP21", "HP22", QStringLiteral("1"));
    Campo(p, tcxTexto, "HP23", "dhEmi", 1, 50, 1, DataHoraComFuso(d.dhEmi, CodigoUFparaUF(d.cOrgaoAutor)));
    Campo(p, tcxTexto, "HP24", "tpNF", 1, 1, 1, TipoNFeToStr(d.tpNF));
    Campo(p, tcxTexto, "HP25", "IE", 2, 14, 1, d.IE);
    if (ChaveSemPrefixo(item.InfEvento->chNFe).mid(20, 2) == u"55") {
        p->AnexarFilho(EscreverDestEPECNFe(item));
    } else {
        p->AnexarFilho(EscreverDestEPECNFCe(item));
        Campo(p, tcxDecimal2, "HP32", "vNF", 1, 15, 1, d.vNF.toDouble(), QStringLiteral("Valor Total do DF-e"));
        Campo(p, tcxDecimal2, "HP33", "vICMS", 1, 15, 1, d.vICMS.toDouble(), QStringLiteral("Valor do ICMS"));
    }
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetPedProrrog(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    Campo(det.get(), tcxTexto, "HP20", "nProt", 15, 17, 1, d.nProt);
    for (const TitemPedidoCollectionItem* item : *d.itemPedido) {
        TDODaXmlNode* no = det->AnexarFilho(CriarElemento(QStringLiteral("itemPedido")));
        no->DefinirAtributo(QStringLiteral("numItem"), QString::number(item->numItem));
        Campo(no, tcxDecimal2, "HP22", "qtdeItem", 1, 15, 1, item->qtdeItem.toDouble());
    }
    AlertaOcorrencias("itemPedido", d.itemPedido->Count(), 990);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCanPedProrrog(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    Campo(det.get(), tcxTexto, "HP20", "idPedidoCancelado", 54, 54, 1, d.idPedidoCancelado);
    Campo(det.get(), tcxTexto, "HP21", "nProt", 15, 17, 1, d.nProt);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCancSubst(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    TDODaXmlNode* p = det.get();
    BlocoAutor(p, d, "HP20", "HP21", "HP22", QStringLiteral("1"));
    Campo(p, tcxTexto, "HP23", "nProt", 15, 17, 1, d.nProt);
    Campo(p, tcxTexto, "HP24", "xJust", 15, 255, 1, d.xJust);
    Campo(p, tcxTexto, "HP25", "chNFeRef", 44, 44, 1, d.chNFeRef, QStringLiteral("Chave do DFe"));
    if (!ChaveValida(d.chNFeRef))
        RegistrarAlerta(QStringLiteral("HP31"), QStringLiteral("chNFeRef"), QString(),
                        QStringLiteral("Chave de NF-e Refenciada inválida"));
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetComprEntrega(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    const QString uf = CodigoUFparaUF(d.cOrgaoAutor);
    TNo det = NovoDetEvento(i, "HP19");
    TDODaXmlNode* p = det.get();
    BlocoAutor(p, d, "HP20", "HP21", "HP22", QStringLiteral("1"));
    Campo(p, tcxTexto, "HP23", "dhEntrega", 25, 25, 1, DataHoraComFuso(d.dhEntrega, uf), QStringLiteral("Data de emissão"));
    Campo(p, tcxTexto, "HP24", "nDoc", 2, 20, 1, d.nDoc);
    Campo(p, tcxTexto, "HP25", "xNome", 2, 60, 1, d.xNome);
    Campo(p, tcxDecimal6, "HP26", "latGPS", 1, 10, 0, d.latGPS);
    Campo(p, tcxDecimal6, "HP27", "longGPS", 1, 11, 0, d.longGPS);
    Campo(p, tcxTexto, "HP28", "hashComprovante", 28, 28, 1, d.hashComprovante);
    Campo(p, tcxTexto, "HP29", "dhHashComprovante", 25, 25, 1, DataHoraComFuso(d.dhHashComprovante, uf),
          QStringLiteral("Data de emissão"));
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCancComprEntrega(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    BlocoAutor(det.get(), d, "HP20", "HP21", "HP22", QStringLiteral("1"));
    Campo(det.get(), tcxTexto, "HP23", "nProtEvento", 15, 17, 1, d.nProtEvento);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetAtorInteressado(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    TDODaXmlNode* p = det.get();
    BlocoAutor(p, d, "HP20", "HP21", "HP22", TipoAutorToStr(d.tpAutor));
    for (const TautXMLCollectionItem* aut : *d.autXML) {
        TDODaXmlNode* no = p->AnexarFilho(CriarElemento(QStringLiteral("autXML")));
        no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("HP24"), QStringLiteral("HP25"), aut->CNPJCPF));
    }
    AlertaOcorrencias("autXML", d.autXML->Count(), 1);
    Campo(p, tcxTexto, "HP27", "tpAutorizacao", 1, 1, 0, AutorizacaoToStr(d.tpAutorizacao));
    if (d.tpAutorizacao == TAutorizacao::taPermite)
        Campo(p, tcxTexto, "HP28", "xCondUso", 1, 255, 1,
              QStringLiteral("O emitente ou destinatário da NF-e, declara que permite o transportador declarado no "
                             "campo CNPJ/CPF deste evento a autorizar os transportadores subcontratados ou "
                             "redespachados a terem acesso ao download da NF-e"));
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetInsucessoEntrega(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    TDODaXmlNode* p = det.get();
    Campo(p, tcxInteiro, "P20", "cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
    Campo(p, tcxTexto, "P21", "verAplic", 1, 20, 1, d.verAplic);
    Campo(p, tcxTexto, "P30", "dhTentativaEntrega", 1, 50, 1, DataHoraComFuso(d.dhTentativaEntrega, d.UF));
    Campo(p, tcxInteiro, "P31", "nTentativa", 3, 3, 0, d.nTentativa);
    Campo(p, tcxTexto, "P32", "tpMotivo", 1, 1, 1, tpMotivoToStr(d.tpMotivo));
    if (d.tpMotivo == TtpMotivo::tmOutro) Campo(p, tcxTexto, "P33", "xJustMotivo", 25, 250, 0, d.xJustMotivo);
    Campo(p, tcxDecimal6, "P34", "latGPS", 1, 10, 0, d.latGPS);
    Campo(p, tcxDecimal6, "P35", "longGPS", 1, 11, 0, d.longGPS);
    // The Base64 text of a 20-byte SHA-1 digest, as for the delivery proof.
    Campo(p, tcxTexto, "P36", "hashTentativaEntrega", 28, 28, 1, d.hashTentativaEntrega);
    Campo(p, tcxTexto, "P37", "dhHashTentativaEntrega", 25, 25, 0, DataHoraComFuso(d.dhHashTentativaEntrega, d.UF));
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCancInsucessoEntrega(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    Campo(det.get(), tcxInteiro, "P20", "cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
    Campo(det.get(), tcxTexto, "P21", "verAplic", 1, 20, 1, d.verAplic);
    Campo(det.get(), tcxTexto, "HP23", "nProtEvento", 15, 17, 1, d.nProtEvento);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetConcFinanceira(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "P19");
    Campo(det.get(), tcxTexto, "P20", "verAplic", 1, 20, 1, d.verAplic);
    for (const TdetPagCollectionItem* pag : *d.detPag) {
        TDODaXmlNode* p = det->AnexarFilho(CriarElemento(QStringLiteral("detPag")));
        Campo(p, tcxTexto, "P22", "indPag", 1, 1, 0, IndicadorPagamentoToStrBusca(pag->indPag),
              QStringLiteral("Indicador da forma de pagamento"));
        Campo(p, tcxTexto, "P23", "tPag", 2, 2, 1, FormaPagamentoToStr(pag->tPag), QStringLiteral("Forma de Pagamento"));
        Campo(p, tcxTexto, "P24", "xPag", 2, 60, 0, pag->xPag, QStringLiteral("Descrição da forma de Pagamento"));
        Campo(p, tcxDecimal2, "P25", "vPag", 1, 15, 1, pag->vPag.toDouble(), QStringLiteral("Valor do Pagamento"));
        Campo(p, tcxData, "P26", "dPag", 10, 10, 1, pag->dPag,
              QStringLiteral("Data de pagamento do Documento de Arrecadação"));
        if (!pag->CNPJPag.isEmpty() || !pag->UFPag.isEmpty()) {
            Campo(p, tcxTexto, "P28", "CNPJPag", 14, 14, 1, pag->CNPJPag, QStringLiteral("CNPJ Transacional do Pagamento"));
            Campo(p, tcxTexto, "P29", "UFPag", 2, 2, 1, pag->UFPag,
                  QStringLiteral("UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
            Campo(p, tcxTexto, "P30", "CNPJIF", 14, 14, 0, pag->CNPJIF,
                  QStringLiteral("CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente."));
            Campo(p, tcxTexto, "P31", "tBand", 2, 2, 0, BandeiraCartaoToStr(pag->tBand),
                  QStringLiteral("Bandeira da Operadora de Cartão"));
            Campo(p, tcxTexto, "P32", "cAut", 1, 128, 0, pag->cAut, QStringLiteral("Número da Autorização"));
        }
        if (!pag->CNPJReceb.isEmpty() || !pag->UFReceb.isEmpty()) {
            Campo(p, tcxTexto, "P28", "CNPJReceb", 14, 14, 1, pag->CNPJReceb,
                  QStringLiteral("CNPJ do beneficiário do pagamento"));
            Campo(p, tcxTexto, "P29", "UFReceb", 2, 2, 1, pag->UFReceb,
                  QStringLiteral("UF do CNPJ do estabelecimento beneficiário do pagamento."));
        }
    }
    AlertaOcorrencias("detPag", d.detPag->Count(), 100);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCancConcFinanceira(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "P19");
    Campo(det.get(), tcxTexto, "P22", "verAplic", 1, 20, 1, d.verAplic);
    Campo(det.get(), tcxTexto, "P23", "nProtEvento", 15, 17, 1, d.nProtEvento);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetCancGenerico(int i)
{
    const TDetEvento& d = *Evento->GetItem(i)->InfEvento->detEvento;
    TNo det = NovoDetEvento(i, "HP19");
    Campo(det.get(), tcxInteiro, "HP20", "cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor);
    Campo(det.get(), tcxTexto, "P21", "verAplic", 1, 20, 1, d.verAplic);
    Campo(det.get(), tcxTexto, "HP22", "tpEventoAut", 6, 6, 1, d.tpEventoAut);
    Campo(det.get(), tcxTexto, "HP23", "nProtEvento", 15, 17, 1, d.nProtEvento);
    return det;
}

TEventoNFe::TNo TEventoNFe::EscreverDetReforma(int i)
{
    const TInfEvento& inf = *Evento->GetItem(i)->InfEvento;
    const TDetEvento& d = *inf.detEvento;
    const TDODaTipoEvento t = inf.tpEvento;
    TNo det = NovoDetEvento(i, "P19");
    TDODaXmlNode* p = det.get();
    const bool idsHP = t == tePagIntegLibCredPresAdq || t == teSolicApropCredPres || t == teDestItemConsPessoal
                       || t == tePerecPerdaRouboFurtoTranspContratAqu || t == teAceiteDebitoApuracaoNotaCredito
                       || t == teImobilizacaoItem || t == teSolicApropCredCombustivel
                       || t == teSolicApropCredBensServicos;
    BlocoAutor(p, d, idsHP ? "HP20" : "P20", idsHP ? "HP21" : "P21", "P22", TipoAutorToStr(d.tpAutor));
    switch (t) {
    case tePagIntegLibCredPresAdq: Campo(p, tcxTexto, "P23", "indQuitacao", 1, 1, 1, QStringLiteral("1")); break;
    case teAceiteDebitoApuracaoNotaCredito:
        Campo(p, tcxInteiro, "P23", "indAceitacao", 1, 2, 1, static_cast<int>(d.indAceitacao));
        break;
    case teManifPedTransfCredIBSSucessao:
    case teManifPedTransfCredCBSSucessao:
        // The code is one character; declared so, a well-formed value raises no size alert.
        Campo(p, tcxTexto, "P23", "indAceitacao", 1, 1, 1, IndAceitacaoToStr(d.indAceitacao));
        break;
    case teAtualizacaoDataPrevisaoEntrega:
        // A date with hyphens (AAAA-MM-DD), the form the event's schema accepts, declared 10 long.
        Campo(p, tcxData, "P23", "dPrevEntrega", 10, 10, 1, d.dPrevEntrega);
        break;
    default: EscreverItensReforma(p, d, t); break;
    }
    return det;
}

namespace {

// One item of a tax-reform list: the element with its nItem attribute.
TDODaXmlNode* NovoItem(TDODaXmlNode* det, TDODaXmlWriter& w, const char* nome, int nItem)
{
    TDODaXmlNode* no = det->AnexarFilho(w.CriarElemento(QString::fromLatin1(nome)));
    no->DefinirAtributo(QStringLiteral("nItem"), QString::number(nItem));
    return no;
}

} // namespace

void TEventoNFe::EscreverItensReforma(TDODaXmlNode* det, const TDetEvento& d, TDODaTipoEvento t)
{
    auto estoque = [this](TDODaXmlNode* item) { return item->AnexarFilho(CriarElemento(QStringLiteral("gControleEstoque"))); };
    auto quantidade = [this](TDODaXmlNode* p, const char* id, const char* tag, double q, int max = 15) {
        Campo(p, tcxDecimal4, id, tag, 1, max, 1, q);
    };
    auto unidade = [this](TDODaXmlNode* p, const char* id, const char* tag, const QString& u) {
        Campo(p, tcxTexto, id, tag, 1, 6, 1, u);
    };
    auto valor = [this](TDODaXmlNode* p, const char* id, const char* tag, double v) {
        Campo(p, tcxDecimal2, id, tag, 1, 15, 1, v);
    };
    switch (t) {
    case teImporALCZFM:
        for (const auto* i : *d.gConsumoZFM) {
            TDODaXmlNode* no = NovoItem(det, *this, "gConsumo", i->nItem);
            valor(no, "P25", "vIBS", i->vIBS);
            valor(no, "P26", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "P28", "qtde", i->gControleEstoque->qtde);
            unidade(e, "P29", "unidade", i->gControleEstoque->unidade);
        }
        AlertaOcorrencias("gConsumo", d.gConsumoZFM->Count(), 990);
        break;
    case tePerecPerdaRouboFurtoTranspContratFornec:
        for (const auto* i : *d.gPerecimentoForn) {
            TDODaXmlNode* no = NovoItem(det, *this, "gPerecimento", i->nItem);
            valor(no, "P25", "vIBS", i->vIBS);
            valor(no, "P26", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "P28", "qPerecimento", i->gControleEstoque->qPerecimento);
            unidade(e, "P29", "uPerecimento", i->gControleEstoque->uPerecimento);
            valor(e, "P31", "vIBS", i->gControleEstoque->vIBS);
            valor(e, "P32", "vCBS", i->gControleEstoque->vCBS);
        }
        AlertaOcorrencias("gPerecimento", d.gPerecimentoForn->Count(), 990);
        break;
    case teFornecNaoRealizPagAntec:
        for (const auto* i : *d.gItemNaoFornecido) {
            TDODaXmlNode* no = NovoItem(det, *this, "gItemNaoFornecido", i->nItem);
            valor(no, "P24", "vIBS", i->vIBS);
            valor(no, "P25", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "P28", "qNaoFornecida", i->gControleEstoque->qNaoFornecida, 14);
            unidade(e, "P29", "uNaoFornecida", i->gControleEstoque->uNaoFornecida);
        }
        AlertaOcorrencias("gItemNaoFornecido", d.gItemNaoFornecido->Count(), 990);
        break;
    case teSolicApropCredPres:
        for (const auto* i : *d.gCredPres) {
            // The shape of the event's published schema: the base as vBC, then one group per tax
            // carrying the credit code, the rate and the amount.
            TDODaXmlNode* no = NovoItem(det, *this, "gCredPres", i->nItem);
            valor(no, "HP22", "vBC", i->vBCCredPres);
            for (const auto& [nome, grupo] : {std::pair{"gIBS", i->gIBSCredPres.get()},
                                              std::pair{"gCBS", i->gCBSCredPres.get()}}) {
                TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QString::fromLatin1(nome)));
                Campo(g, tcxTexto, "P25a", "cCredPres", 1, 2, 1, CCredPresToStr(i->cCredPres));
                Campo(g, tcxDecimal2, "HP28", "pCredPres", 1, 7, 1, grupo->pCredPres);
                valor(g, "HP29", "vCredPres", grupo->vCredPres);
            }
        }
        AlertaOcorrencias("gCredPres", d.gCredPres->Count(), 990);
        break;
    case teDestItemConsPessoal:
        for (const auto* i : *d.gConsumo) {
            TDODaXmlNode* no = NovoItem(det, *this, "gConsumo", i->nItem);
            valor(no, "HP25", "vIBS", i->vIBS);
            valor(no, "HP26", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "HP28", "qConsumo", i->gControleEstoque->qConsumo);
            unidade(e, "HP29", "uConsumo", i->gControleEstoque->uConsumo);
            TDODaXmlNode* ref = no->AnexarFilho(CriarElemento(QStringLiteral("DFeReferenciado")));
            Campo(ref, tcxTexto, "HP31", "chaveAcesso", 1, 44, 1, i->DFeReferenciado->chaveAcesso);
            Campo(ref, tcxInteiro, "HP32", "nItem", 1, 3, 1, i->DFeReferenciado->nItem);
        }
        AlertaOcorrencias("gConsumo", d.gConsumo->Count(), 990);
        break;
    case tePerecPerdaRouboFurtoTranspContratAqu:
        for (const auto* i : *d.gPerecimento) {
            TDODaXmlNode* no = NovoItem(det, *this, "gPerecimento", i->nItem);
            valor(no, "HP25", "vIBS", i->vIBS);
            valor(no, "HP26", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "HP28", "qPerecimento", i->gControleEstoque->qPerecimento);
            unidade(e, "HP29", "uPerecimento", i->gControleEstoque->uPerecimento);
        }
        AlertaOcorrencias("gPerecimento", d.gPerecimento->Count(), 990);
        break;
    case teImobilizacaoItem:
        for (const auto* i : *d.gImobilizacao) {
            TDODaXmlNode* no = NovoItem(det, *this, "gImobilizacao", i->nItem);
            valor(no, "HP25", "vIBS", i->vIBS);
            valor(no, "HP26", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "HP28", "qImobilizado", i->gControleEstoque->qImobilizado);
            unidade(e, "HP29", "uImobilizado", i->gControleEstoque->uImobilizado);
        }
        AlertaOcorrencias("gImobilizacao", d.gImobilizacao->Count(), 990);
        break;
    case teSolicApropCredCombustivel:
        for (const auto* i : *d.gConsumoComb) {
            TDODaXmlNode* no = NovoItem(det, *this, "gConsumoComb", i->nItem);
            valor(no, "HP25", "vIBS", i->vIBS);
            valor(no, "HP26", "vCBS", i->vCBS);
            TDODaXmlNode* e = estoque(no);
            quantidade(e, "HP28", "qComb", i->gControleEstoque->qComb);
            unidade(e, "HP29", "uComb", i->gControleEstoque->uComb);
        }
        AlertaOcorrencias("gConsumoComb", d.gConsumoComb->Count(), 990);
        break;
    case teSolicApropCredBensServicos:
        for (const auto* i : *d.gCredito) {
            TDODaXmlNode* no = NovoItem(det, *this, "gCredito", i->nItem);
            valor(no, "HP25", "vCredIBS", i->vCredIBS);
            valor(no, "HP26", "vCredCBS", i->vCredCBS);
        }
        AlertaOcorrencias("gCredito", d.gCredito->Count(), 990);
        break;
    default: break;
    }
}

bool TEventoNFe::LerXMLFromString(const QString& xml)
{
    TRetEventoNFe leitor;
    leitor.XmlRetorno = xml;
    const bool lido = leitor.LerXml();
    MsgErro = leitor.MsgErro;
    TInfEventoCollectionItem* item = Evento->New();
    item->XML = xml;
    // A text read only in part leaves the entry empty rather than half filled.
    if (!lido) return false;
    CopiarInfEvento(*leitor.InfEvento, *item->InfEvento);
    item->Signature->URI = leitor.Signature->URI;
    item->Signature->DigestValue = leitor.Signature->DigestValue;
    item->Signature->SignatureValue = leitor.Signature->SignatureValue;
    item->Signature->X509Certificate = leitor.Signature->X509Certificate;
    if (leitor.retEvento->Count() > 0) {
        const TRetInfEvento& r = *leitor.retEvento->GetItem(0)->RetInfEvento;
        TRetInfEvento& d = *item->RetInfEvento;
        d.Id = r.Id;
        d.tpAmb = r.tpAmb;
        d.verAplic = r.verAplic;
        d.cOrgao = r.cOrgao;
        d.cStat = r.cStat;
        d.xMotivo = r.xMotivo;
        d.chNFe = r.chNFe;
        d.tpEvento = r.tpEvento;
        d.xEvento = r.xEvento;
        d.nSeqEvento = r.nSeqEvento;
        d.CNPJDest = r.CNPJDest;
        d.emailDest = r.emailDest;
        d.cOrgaoAutor = r.cOrgaoAutor;
        d.dhRegEvento = r.dhRegEvento;
        d.nProt = r.nProt;
        d.XML = r.XML;
    }
    return true;
}

bool TEventoNFe::LerXML(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) throw EDODaException(QStringLiteral("Arquivo não encontrado"));
    if (f.size() > kTamanhoMaximoArquivo)
        throw EDODaException(QStringLiteral("Arquivo maior que o permitido: ") + QFileInfo(arquivo).fileName());
    return LerXMLFromString(QString::fromUtf8(f.readAll()));
}

} // namespace doda
