// Printing of a sale: the sale document (on the receipt printer or as a page report), the print
// that follows a finished sale, and the kitchen order spread over the kitchen printers by sector.
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaImprimeUtil.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "business/screens/dialogs/formImpressaoPadrao.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/uniDataSistema.h"
#include "core/uniSegmentos.h"
#include "platform/base/FormatCurr.h"
#include "platform/base/Currency.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QDateTime>
#include <vector>

namespace ordavo {

using platform::Currency;
using platform::traced;
using platform::report::TReportBandKind;

using namespace venda_impressao;

namespace {

const QString kFabricado = QStringLiteral("itemFabricado");
const QString kComanda = QStringLiteral("itemComanda");
const QString kCancelado = QStringLiteral("itemCancelado");
const QString kTituloPadrao = QStringLiteral("DAV - DOCUMENTO AUXILIAR DE VENDA");
constexpr int kImpressorasCozinha = 4;

Currency Dinheiro(TCaseForm& caso, const QString& campo)
{
    return caso.GetValueCurrency(campo);
}

QString Numero(Currency valor)
{
    return platform::FormatCurr(QStringLiteral(",0.00"), valor);
}

QString TituloStatus(const QString& status)
{
    static const std::pair<const char*, const char*> titulos[] = {
        {"itemOrcamento", "cfgImpTitVendaOrcamento"},   {"itemVenda", "cfgImpTitVendaFinalizada"},
        {"itemComanda", "cfgImpTitVendaComanda"},       {"itemReserva", "cfgImpTitVendaReserva"},
        {"itemConsignado", "cfgImpTitVendaConsignado"}, {"itemCancelado", "cfgImpTitVendaCancelada"}};
    QString titulo;
    for (const auto& [s, ajuste] : titulos)
        if (status == QLatin1String(s)) titulo = Ajustes().GetConfigValue(QString::fromLatin1(ajuste)).trimmed();
    return titulo.isEmpty() ? kTituloPadrao : titulo;
}

// One line of the item part of the sale document: a group subtotal, a group heading or an item.
struct TLinhaDAV {
    enum Tipo { Subtotal, Grupo, Item } Tipo = Item;
    QString Texto;            // subtotal text or group heading
    int Posicao = 0;          // 1, 2, ... in the printed order
    QString CodBarras, Descricao, Sufixo;
    bool Devolvido = false;
    QString Qtde, Unidade;    // displayed
    Currency Unitario;        // unit price plus unit increase
    Currency Desconto, Total;
    QString Valor, DescontoTxt, Acrescimo, TotalTxt; // displayed cells of the page
    QString Obs;
};

// What the sale document shows, read once from the sale, its customer, items and payments.
struct TDocumentoVenda {
    QString Titulo, SubTitulo, Documento, Endereco;
    QString Nome, Cpf, Fax, Fone, Email, Fones;
    QDateTime Data;
    std::vector<std::pair<QString, QString>> Extras;
    QString Observacao;
    QString QtdeItens;
    TOvReportSubtotal Totais;
    std::vector<TLinhaDAV> Linhas;
    bool Cancelado = false;
    bool OmiteAcrescimo = false;
};

void LeDocumento(TCaseVenda& venda, TDocumentoVenda& doc)
{
    TOvAjustes& aj = Ajustes();
    const QString status = venda.GetValueStr(QStringLiteral("VEN_STATUS"));
    const bool comanda = status == kComanda;
    doc.Cancelado = status == kCancelado;
    doc.OmiteAcrescimo = aj.GetConfigValueBool(QStringLiteral("cfgOmiteAcrescimoDAV"));

    // totals block: entries of value 0 are not printed
    doc.Totais.ClearTotais();
    Currency subtotal = Dinheiro(venda, QStringLiteral("VEN_SUBTOTAL"));
    if (doc.OmiteAcrescimo) subtotal += Dinheiro(venda, QStringLiteral("VEN_ACRESCIMO"));
    doc.Totais.AddTotal(QStringLiteral("(=) SUBTOTAL"), subtotal);
    doc.Totais.AddTotal(QStringLiteral("(-) DESCONTO"), Dinheiro(venda, QStringLiteral("VEN_DESCONTO")));
    doc.Totais.AddTotal(QStringLiteral("(-) ABATIMENTO"), Dinheiro(venda, QStringLiteral("VEN_ABATIMENTO")));
    if (!doc.OmiteAcrescimo)
        doc.Totais.AddTotal(QStringLiteral("(+) ACRÉSCIMO"), Dinheiro(venda, QStringLiteral("VEN_ACRESCIMO")));
    doc.Totais.AddTotal(QStringLiteral("(+) FRETE"), Dinheiro(venda, QStringLiteral("VEN_FRETE")));
    doc.Totais.AddTotal(QStringLiteral("(+) IMPOSTOS"), Dinheiro(venda, QStringLiteral("VEN_ACRESCIMOFISCAL")));
    doc.Totais.AddTotal(QStringLiteral("(=) TOTAL"), Dinheiro(venda, QStringLiteral("VEN_TOTAL")));
    Currency troco;
    TCaseVendaForma& formas = *venda.VendaForma;
    if (TemLinha(formas)) {
        platform::data::TDataSet* ds = formas.DataObject()->ReadDataset();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            doc.Totais.AddTotal(Coluna(formas, QStringLiteral("FOR_NOME")),
                                Dinheiro(formas, QStringLiteral("VEF_VALOR")));
            troco += Dinheiro(formas, QStringLiteral("VEF_TROCO"));
        }
    }
    doc.Totais.AddTotal(QStringLiteral("TROCO"), troco);

    // header
    doc.Titulo = TituloStatus(status);
    const QString numero = venda.GetValueStr(QStringLiteral("VEN_NUMERO"));
    if (!numero.isEmpty())
        doc.SubTitulo = QStringLiteral("NÚMERO ") +
                        venda.GetValueDisplay(comanda ? QStringLiteral("VEN_NUMEROCOMANDA") : QStringLiteral("VEN_NUMERO"));
    doc.Documento = venda.GetValueStr(comanda ? QStringLiteral("VEN_NUMEROCOMANDA") : QStringLiteral("VEN_NUMERO"));
    TCasePessoa& pessoa = *venda.Pessoa;
    doc.Endereco = venda.GetValueStr(QStringLiteral("VEN_ENTREGA_ENDLOG")).trimmed().isEmpty()
                       ? (TemLinha(pessoa) ? pessoa.GetEnderecoCompleto() : QString())
                       : venda.GetEnderecoCompleto();
    doc.Nome = Coluna(venda, QStringLiteral("PES_NOME"));
    doc.Cpf = Coluna(pessoa, QStringLiteral("PES_DOCCPF"));
    doc.Fax = Coluna(pessoa, QStringLiteral("PES_ENDFAX"));
    doc.Fone = Coluna(pessoa, QStringLiteral("PES_ENDFONE1"));
    doc.Email = Coluna(pessoa, QStringLiteral("PES_EMAIL"));
    doc.Fones = TemLinha(pessoa) ? pessoa.GetFoneList() : QString();
    doc.Data = venda.GetValueDT(QStringLiteral("VEN_DATA"));

    // extra customer lines
    const QString funcionario = Coluna(venda, QStringLiteral("FUN_NOME"));
    if (!funcionario.isEmpty())
        doc.Extras.emplace_back(aj.GetConfigValue(QStringLiteral("cfgNomeFuncionarioVenda")) + u':', funcionario);
    // a sale without a delivery kind is taken at the till, as the column's default says
    const QString entrega = venda.GetValueStr(QStringLiteral("VEN_ENTREGA"));
    if (!entrega.isEmpty() && entrega != QLatin1String("itemCaixa"))
        doc.Extras.emplace_back(QStringLiteral("ENTREGA:"), venda.GetValueDisplay(QStringLiteral("VEN_ENTREGA")) +
                                                                QStringLiteral(" - ") +
                                                                venda.GetValueDisplay(QStringLiteral("VEN_DATAENTREGA")) +
                                                                QStringLiteral("  ") +
                                                                venda.GetValueDisplay(QStringLiteral("VEN_HORAENTREGA")));
    if (!venda.GetValueStr(QStringLiteral("VEN_ORCAMENTOVALIDADE")).isEmpty())
        doc.Extras.emplace_back(QStringLiteral("VALID. ORÇAM.:"), venda.GetValueDisplay(QStringLiteral("VEN_ORCAMENTOVALIDADE")));
    if (!Coluna(pessoa, QStringLiteral("PES_PONTOS")).isEmpty() &&
        Coluna(pessoa, QStringLiteral("PES_IDINTERNO")) != QLatin1String("IDDEFAULT"))
        doc.Extras.emplace_back(QStringLiteral("PONTOS:"), Coluna(pessoa, QStringLiteral("PES_PONTOS"), true));

    QString obs = aj.GetConfigValue(QStringLiteral("cfgImprimeObservaVendaTodas"));
    if (aj.GetConfigValueBool(QStringLiteral("cfgImprimeObservaVenda")))
        obs += QStringLiteral("\r\n") + venda.GetValueStr(QStringLiteral("VEN_OBS"));
    doc.Observacao = obs.trimmed();
    doc.QtdeItens = venda.GetValueDisplay(QStringLiteral("VEN_QTDE"));

    // items with their group headings and group subtotals
    TCaseVendaItem& itens = *venda.VendaItem;
    if (!TemLinha(itens)) return;
    Currency grupo;
    QString anterior;
    auto fechaGrupo = [&] {
        if (grupo != Currency(0)) {
            TLinhaDAV l;
            l.Tipo = TLinhaDAV::Subtotal;
            l.Texto = QStringLiteral("Subtotal: ") + ReportCurrencyText(grupo);
            doc.Linhas.push_back(l);
        }
        grupo = Currency();
    };
    int posicao = 0;
    platform::data::TDataSet* ds = itens.DataObject()->ReadDataset();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const QString agrupa = itens.GetValueStr(QStringLiteral("VEI_AGRUPA"));
        if (agrupa != anterior) {
            fechaGrupo();
            if (!agrupa.isEmpty()) {
                TLinhaDAV l;
                l.Tipo = TLinhaDAV::Grupo;
                l.Texto = agrupa;
                doc.Linhas.push_back(l);
            }
        }
        anterior = agrupa;
        TLinhaDAV l;
        l.Posicao = ++posicao;
        l.CodBarras = Coluna(itens, QStringLiteral("PRO_CODBARRAS"));
        l.Descricao = itens.GetDescricaoProduto();
        l.Devolvido = itens.GetValueFloat(QStringLiteral("VEI_QTDE")) < 0;
        if (l.Devolvido) l.Sufixo = QStringLiteral(" (troca/devolução)");
        l.Qtde = itens.GetValueDisplay(QStringLiteral("VEI_QTDE"));
        l.Unidade = Coluna(itens, QStringLiteral("PRO_UNIDADE"), true);
        l.Unitario = Dinheiro(itens, QStringLiteral("VEI_VALOR")) + Dinheiro(itens, QStringLiteral("VEI_ACRESCIMO"));
        l.Desconto = Dinheiro(itens, QStringLiteral("VEI_DESCONTO"));
        l.Total = Dinheiro(itens, QStringLiteral("VEI_TOTAL"));
        l.Valor = itens.GetValueDisplay(QStringLiteral("VEI_VALOR"));
        l.DescontoTxt = itens.GetValueDisplay(QStringLiteral("VEI_DESCONTO"));
        l.Acrescimo = itens.GetValueDisplay(QStringLiteral("VEI_ACRESCIMO"));
        l.TotalTxt = itens.GetValueDisplay(QStringLiteral("VEI_TOTAL"));
        l.Obs = itens.GetValueStr(QStringLiteral("VEI_OBS"));
        doc.Linhas.push_back(l);
        if (!agrupa.isEmpty()) grupo += l.Total;
    }
    fechaGrupo();
}

void AssinaturaCupom(TOvReportCupom& c)
{
    if (!Ajustes().GetConfigValueBool(QStringLiteral("cfgImprimeAssinaVenda"))) return;
    c.LineJump(2);
    c.Line(QStringLiteral("_________________________"), raCenter);
    c.Line(QStringLiteral("Assinatura do Cliente"), raCenter);
}

// The receipt; false when the printer could not start.
void ImprimeCupom(const TDocumentoVenda& doc, const QString& arquivo)
{
    const bool compacto = Ajustes().GetConfigValueBool(QStringLiteral("cfgDAVCompacto"));
    TOvReportCupom c;
    c.ConfigFile = QStringLiteral("cupom_padrao.ini");
    c.LoadConfig();
    c.Wrap = true;
    if (!SisDesktop()) c.Preview = false;
    if (!arquivo.trimmed().isEmpty()) {
        c.Style = TOvCupomStyle::csVisual;
        c.PaperWidth = 74;
    }
    if (!c.Start()) return;
    c.Header(doc.Titulo, doc.SubTitulo);
    auto linha = [&](const QString& rotulo, const QString& valor) {
        if (!valor.trimmed().isEmpty()) c.Line(rotulo, valor, false);
    };
    linha(QStringLiteral("CLIENTE:"), doc.Nome);
    linha(QStringLiteral("ENDEREÇO:"), doc.Endereco.trimmed());
    for (const auto& [rotulo, valor] : doc.Extras) linha(rotulo, valor);
    linha(QStringLiteral("DATA:"), doc.Data.isValid() ? platform::DateToStr(doc.Data.date()) : QString());
    linha(QStringLiteral("NÚMERO:"), doc.Documento);
    linha(QStringLiteral("CPF/CNPJ:"), doc.Cpf);
    linha(QStringLiteral("FAX:"), doc.Fax);
    linha(QStringLiteral("FONE:"), doc.Fone);
    c.LineTrace(false);

    c.SetFont(kFontBold);
    if (compacto) {
        c.Line({QStringLiteral("COD. PROD. QTDE X UNIT."), QStringLiteral("TOTAL")}, {raLeft, raRight}, {80, 20});
    } else {
        c.Line(QStringLiteral("PRODUTO"), raLeft);
        c.Line({QStringLiteral("QTDE X UNIT. - DESC"), QStringLiteral("TOTAL")}, {raRight, raRight}, {60, 40});
    }
    c.SetFont(0);
    c.LineTrace(false);

    for (const TLinhaDAV& l : doc.Linhas) {
        if (l.Tipo == TLinhaDAV::Subtotal) {
            c.SetFont(kFontBold);
            c.Line(l.Texto, raRight);
            c.SetFont(0);
            continue;
        }
        if (l.Tipo == TLinhaDAV::Grupo) {
            c.SetFont(kFontBold);
            c.Line(l.Texto, raLeft);
            c.SetFont(0);
            continue;
        }
        const QString posicao = QStringLiteral("%1").arg(l.Posicao, 3, 10, QLatin1Char('0'));
        if (compacto) {
            const int largura = l.Devolvido ? 12 : 15;
            const QString descricao = l.Descricao.left(largura).leftJustified(largura, u' ');
            c.SetFont(kFont8);
            c.Line({posicao + u' ' + l.CodBarras + u' ' + descricao + (l.Devolvido ? QStringLiteral("(T)") : QString()) +
                        u' ' + l.Qtde + QStringLiteral(" x ") + Numero(l.Unitario),
                    Numero(l.Total)},
                   {raLeft, raRight}, {80, 20});
            if (l.Desconto != Currency(0))
                c.Line({QStringLiteral("DESCONTO NO ITEM"), u'-' + Numero(l.Desconto)}, {raLeft, raRight}, {80, 20});
            c.SetFont(0);
        } else {
            c.Line(posicao + QStringLiteral(" - ") + l.CodBarras + QStringLiteral(" - ") + l.Descricao + l.Sufixo, raLeft);
            QString qtde = l.Qtde + u' ' + l.Unidade + QStringLiteral(" x ") + Numero(l.Unitario);
            if (l.Desconto != Currency(0)) qtde += QStringLiteral(" -") + Numero(l.Desconto);
            c.Line({qtde, Numero(l.Total)}, {raRight, raRight}, {60, 40});
        }
        if (!l.Obs.isEmpty()) c.Line(QStringLiteral("obs.: ") + l.Obs, raLeft);
    }
    c.LineTrace(false);
    c.SetFont(kFontBold);
    c.Line(QStringLiteral("total de itens: ") + doc.QtdeItens, raLeft);
    c.SetFont(0);
    c.SubTotal(doc.Totais);
    if (!doc.Observacao.isEmpty()) {
        c.LineTrace(false);
        c.Line(doc.Observacao, raLeft);
    }
    AssinaturaCupom(c);
    c.Finish(arquivo, doc.Email, doc.Fones);
}

void ImprimePagina(const TDocumentoVenda& doc, TOvReportPageType formato, const QString& arquivo)
{
    using K = TOvReportControlType;
    TOvReport r;
    r.PageType = formato;
    r.Title = doc.Titulo;
    r.SubTitle = doc.SubTitulo;
    r.WordWrap = true;
    if (!r.CreateReport()) return;
    r.CreateHeader();
    if (doc.Cancelado) r.PrintTarja(QStringLiteral("CANCELADO"));
    std::vector<std::unique_ptr<TOvReportCustomerField>> extras;
    for (const auto& [rotulo, valor] : doc.Extras) {
        auto campo = [&](const QString& texto, int alinhamento, K tipo, int esquerda, int largura) {
            auto f = std::make_unique<TOvReportCustomerField>();
            f->Text = texto;
            f->Align = alinhamento;
            f->Kind = tipo;
            f->Left = esquerda;
            f->Width = largura;
            extras.push_back(std::move(f));
        };
        campo(rotulo, raRight, K::rctTextBold, 0, 12);
        campo(valor, raLeft, K::rctText, 13, 87);
    }
    r.CreateCustomer(QStringLiteral("CLIENTE"), doc.Nome, doc.Endereco, doc.Fone, doc.Fax, doc.Cpf, doc.Documento,
                     doc.Data, &extras);

    const QStringList cabecalho =
        doc.OmiteAcrescimo
            ? QStringList{QStringLiteral("PRODUTO"), QStringLiteral("QTDE"), QStringLiteral("VALOR"),
                          QStringLiteral("DESCONTO"), QStringLiteral("TOTAL")}
            : QStringList{QStringLiteral("PRODUTO"), QStringLiteral("QTDE"), QStringLiteral("VALOR"),
                          QStringLiteral("DESCONTO"), QStringLiteral("ACRÉSCIMO"), QStringLiteral("TOTAL")};
    const QList<double> larguras = doc.OmiteAcrescimo ? QList<double>{40, 15, 15, 15, 15} : QList<double>{35, 13, 13, 13, 13, 13};
    QList<int> alinhamentos{raLeft};
    while (alinhamentos.size() < cabecalho.size()) alinhamentos << raRight;
    auto linha = [&](const QStringList& textos, const QList<int>& al, const QList<double>& lg, K tipo, int fonte,
                     bool borda = false) {
        r.CreateBand(TReportBandKind::btSummary, borda, 0);
        r.SetFont(fonte);
        r.CreateLineControls(textos, al, lg, 1, QList<K>(textos.size(), tipo));
    };
    linha(cabecalho, alinhamentos, larguras, K::rctTextBold, kFont9 | kFontBold, true);
    for (const TLinhaDAV& l : doc.Linhas) {
        if (l.Tipo == TLinhaDAV::Subtotal) {
            linha({l.Texto}, {raRight}, {100}, K::rctTextBold, kFont9 | kFontBold);
            continue;
        }
        if (l.Tipo == TLinhaDAV::Grupo) {
            linha({l.Texto}, {raLeft}, {100}, K::rctTextBold, kFont10 | kFontBold);
            continue;
        }
        const QString produto = l.CodBarras + QStringLiteral(" - ") + l.Descricao + l.Sufixo;
        const QStringList celulas = doc.OmiteAcrescimo
                                        ? QStringList{produto, l.Qtde, ReportCurrencyText(l.Unitario.toDouble()),
                                                      l.DescontoTxt, l.TotalTxt}
                                        : QStringList{produto, l.Qtde, l.Valor, l.DescontoTxt, l.Acrescimo, l.TotalTxt};
        linha(celulas, alinhamentos, larguras, K::rctText, kFont9);
        if (!l.Obs.isEmpty()) linha({QStringLiteral("obs.: ") + l.Obs}, {raLeft}, {100}, K::rctText, kFont8);
    }
    linha({QStringLiteral("total de itens: ") + doc.QtdeItens}, {raLeft}, {100}, K::rctTextBold, kFont9 | kFontBold);
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    r.SetFont(kFont9);
    r.CreateSubTotal(doc.Totais);
    if (!doc.Observacao.isEmpty()) linha({doc.Observacao}, {raLeft}, {100}, K::rctText, kFont9);
    if (Ajustes().GetConfigValueBool(QStringLiteral("cfgImprimeAssinaVenda"))) {
        r.CreateSpace(10);
        linha({QStringLiteral("_________________________")}, {raCenter}, {100}, K::rctText, kFont9);
        linha({QStringLiteral("Assinatura do Cliente")}, {raCenter}, {100}, K::rctText, kFont9);
    }
    if (!arquivo.trimmed().isEmpty()) r.SaveReport(arquivo);
    else r.PreviewReport(doc.Email, doc.Fones);
    r.FreeReport();
}

// The tip item added for the print of an open comanda, taken away again however the print ends.
class TGorjetaImpressa {
public:
    TGorjetaImpressa(TCaseVenda& venda, bool ativa) : FVenda(venda), FAtiva(ativa)
    {
        if (FAtiva) FVenda.AplicaGorjeta(true);
    }
    ~TGorjetaImpressa()
    {
        if (FAtiva) FVenda.AplicaGorjeta(false);
    }
    TGorjetaImpressa(const TGorjetaImpressa&) = delete;
    TGorjetaImpressa& operator=(const TGorjetaImpressa&) = delete;

private:
    TCaseVenda& FVenda;
    bool FAtiva;
};

// The payment documents of a sale belong to the payment module, which is not built yet: a sale
// whose payment rows call for one says so instead of printing nothing silently.
void PagamentoImprimir(TCaseVenda& venda)
{
    const int documentos = int(venda.Manager->GetValueNumber(
        QStringLiteral("SELECT COUNT(*) FROM VENDAFORMA JOIN FORMAPAGA ON FORMAPAGA.FOR_UUID = VENDAFORMA.FOR_UUID "
                       "WHERE VENDAFORMA.VEN_UUID = ") +
        DBQuotedStr(venda.GetKeyValue()) +
        QStringLiteral(" AND (COALESCE(FORMAPAGA.FOR_IMPRESSAO1, '') <> '' OR COALESCE(FORMAPAGA.FOR_IMPRESSAO2, '') <> '')")));
    if (documentos > 0)
        DialogInfo(QStringLiteral("A impressão dos documentos de pagamento da venda ainda não está disponível!"));
}

// ---- kitchen

// A kitchen printer's sector list taken apart: the names between ";" or ",", without blanks, in
// upper case. Whole names are compared, so the sector "BAR" is not found in "BARRIL".
QStringList SetoresImpressora(const QString& lista)
{
    QStringList setores;
    for (QString s : QString(lista).replace(u',', u';').split(u';')) {
        s = s.trimmed().toUpper();
        if (!s.isEmpty()) setores << s;
    }
    return setores;
}

struct TItemCozinha {
    QString Chave, Agrupa, Descricao, Qtde, Obs, Tipo, Setor;
};

std::vector<TItemCozinha> ItensCozinha(TCaseVenda& venda, const QString& item, bool todos)
{
    QString sql = QStringLiteral("SELECT VENDAITEM.VEI_UUID, VENDAITEM.VEI_AGRUPA, PRODUTO.PRO_DESCRICAO, VENDAITEM.VEI_QTDE, "
                                 "VENDAITEM.VEI_OBS, PRODUTO.PRO_TIPO, PRODUTO.PRO_SETOR FROM VENDAITEM "
                                 "LEFT JOIN PRODUTO ON PRODUTO.PRO_UUID = VENDAITEM.PRO_UUID WHERE ");
    if (!item.isEmpty()) {
        sql += QStringLiteral("VENDAITEM.VEI_UUID = ") + DBQuotedStr(item);
    } else {
        sql += QStringLiteral("VENDAITEM.VEN_UUID = ") + DBQuotedStr(venda.GetKeyValue());
        if (!todos) sql += QStringLiteral(" AND PRODUTO.PRO_TIPO = ") + DBQuotedStr(kFabricado);
        sql += QStringLiteral(" ORDER BY PRODUTO.PRO_SETOR NULLS LAST, VENDAITEM.VEI_SEQ");
    }
    std::vector<TItemCozinha> itens;
    std::unique_ptr<platform::data::TDataSet> q = venda.Manager->OpenQuery(sql);
    for (q->First(); !q->Eof(); q->Next()) {
        TItemCozinha i;
        i.Chave = q->FieldByName(QStringLiteral("VEI_UUID")).AsString();
        i.Agrupa = q->FieldByName(QStringLiteral("VEI_AGRUPA")).AsString();
        i.Descricao = q->FieldByName(QStringLiteral("PRO_DESCRICAO")).AsString();
        i.Qtde = platform::FormatFloat(QStringLiteral("0.###"), q->FieldByName(QStringLiteral("VEI_QTDE")).AsFloat());
        i.Obs = q->FieldByName(QStringLiteral("VEI_OBS")).AsString();
        i.Tipo = q->FieldByName(QStringLiteral("PRO_TIPO")).AsString();
        i.Setor = q->FieldByName(QStringLiteral("PRO_SETOR")).AsString();
        itens.push_back(i);
    }
    return itens;
}

} // namespace

void TCaseVenda::ImprimirVenda(bool automatico, bool semPerguntar, bool segundaVia, const QString& arquivo)
{
    traced([&] {
        Start();
        TOvReportPageType formato = TOvReportPageType::rptCupom;
        if (!segundaVia) {
            if (!TemVenda(*this)) {
                DialogError(QStringLiteral("Nenhuma venda selecionada!"));
                return;
            }
            if (SisDesktop()) {
                formato = ReportDefaultPageType;
                if (!semPerguntar) {
                    const int decisao = PodeImprimir(QStringLiteral("imprime_venda"), automatico);
                    if (decisao == 2) return;
                    if (decisao == 0 && !DialogPrintReport(QStringLiteral("Deseja imprimir a venda?"), formato)) return;
                }
            }
        }
        const QString chave = DBQuotedStr(GetKeyValue());
        // the tip item of an open comanda exists only while its document prints
        TGorjetaImpressa gorjeta(*this, !segundaVia && GetValueStr(QStringLiteral("VEN_STATUS")) == kComanda);
        if (!segundaVia) {
            Pessoa->Start();
            Pessoa->OpenDataset(QStringLiteral("WHERE PESSOA.PES_UUID = ") + DBQuotedStr(GetValueStr(QStringLiteral("PES_UUID"))));
            VendaItem->Start();
            VendaItem->OpenDataset(QStringLiteral("WHERE VENDAITEM.VEN_UUID = ") + chave,
                                   QStringLiteral("ORDER BY VEI_AGRUPA NULLS LAST, VEI_SEQ"));
            VendaForma->Start();
            VendaForma->OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + chave);
        }
        TDocumentoVenda doc;
        LeDocumento(*this, doc);
        if (formato != TOvReportPageType::rptCupom) {
            ImprimePagina(doc, formato, arquivo);
            return;
        }
        ImprimeCupom(doc, arquivo);
        if (!segundaVia && Ajustes().GetConfigValueBool(QStringLiteral("cfgImprimeDAV2Vias")))
            ImprimirVenda(automatico, semPerguntar, true, arquivo);
    });
}

void TCaseVenda::ImprimeTudo()
{
    traced([&] {
        Start();
        ImprimirVenda(true, false, false, QString());
        if (!TemVenda(*this)) return;
        VendaForma->Start();
        VendaForma->OpenDataset(QStringLiteral("WHERE VENDAFORMA.VEN_UUID = ") + DBQuotedStr(GetKeyValue()));
        PagamentoImprimir(*this);
        ImprimeEtiqueta(true);
        ImprimeOrdemProd(true);
        ImprimeCozinhaInterno(QString(), QString(), false, true);
    });
}

void TCaseVenda::ImprimeCozinha()
{
    traced([&] {
        Start();
        if (!TemVenda(*this)) {
            DialogError(QStringLiteral("Nenhuma venda selecionada, faça uma pesquisa antes!"));
            return;
        }
        if (!seg_alimentacao()) return;
        ImprimeCozinhaInterno(QString(), QString(), false, false);
    });
}

void TCaseVenda::ImprimeCozinhaInterno(const QString& item, const QString& grupo, bool todosImpressora1, bool automatico)
{
    traced([&] {
        Start();
        if (!TemVenda(*this)) return;
        const bool tudo = Ajustes().GetConfigValueBool(QStringLiteral("cfgImprimeTudoCozinha"));
        const std::vector<TItemCozinha> itens = ItensCozinha(*this, item, tudo);

        struct TImpressora {
            std::unique_ptr<TOvReportCupom> Cupom = std::make_unique<TOvReportCupom>();
            QStringList Setores;
            std::vector<const TItemCozinha*> Itens;
        } impressoras[kImpressorasCozinha];
        for (int n = 0; n < kImpressorasCozinha; ++n) {
            TOvReportCupom& c = *impressoras[n].Cupom;
            c.ConfigFile = QStringLiteral("cupom_cozinha%1.ini").arg(n + 1);
            c.SectorMode = true;
            c.LoadConfig();
            impressoras[n].Setores = SetoresImpressora(c.Sectors);
        }
        bool imprimivel = false;
        for (const TItemCozinha& i : itens) {
            if (!tudo && i.Tipo != kFabricado) continue;
            if (!grupo.isEmpty() && i.Agrupa != grupo) continue;
            imprimivel = true;
            if (todosImpressora1) {
                impressoras[0].Itens.push_back(&i);
                continue;
            }
            const QString setor = i.Setor.trimmed().toUpper();
            for (TImpressora& p : impressoras) {
                if (!p.Cupom->SectorActive) continue;
                // an item without a sector goes only to the printers that take every sector
                if (p.Setores.isEmpty() || (!setor.isEmpty() && p.Setores.contains(setor))) p.Itens.push_back(&i);
            }
        }
        if (!imprimivel) {
            if (!automatico)
                DialogError(QStringLiteral("Não é possível imprimir na cozinha porque não há produto do tipo fabricado a ser "
                                           "impresso!"));
            return;
        }
        if (SisDesktop()) {
            const int decisao = PodeImprimir(QStringLiteral("imprime_cozinha"), automatico);
            if (decisao == 2) return;
            if (decisao == 0 && !DialogQuestion(QStringLiteral("Deseja imprimir o pedido na cozinha?"))) return;
        }

        for (TImpressora& p : impressoras) {
            if (p.Itens.empty()) continue;
            TOvReportCupom& c = *p.Cupom;
            c.Wrap = true;
            if (!SisDesktop()) c.Preview = false;
            if (!c.Start()) continue;
            c.Header(QStringLiteral("PEDIDO"), QString());
            c.Line(QStringLiteral("DATA/HORA:"),
                   GetValueDisplay(QStringLiteral("VEN_DATA")) + u' ' + GetValueDisplay(QStringLiteral("VEN_HORA")), false);
            c.Line(QStringLiteral("IMPRESSÃO:"), platform::DateTimeToStr(QDateTime::currentDateTime()), false);
            c.Line(QStringLiteral("COMANDA:"), GetValueDisplay(QStringLiteral("VEN_NUMEROCOMANDA")), false);
            c.Line(QStringLiteral("VENDA NR.:"), GetValueDisplay(QStringLiteral("VEN_NUMERO")), false);
            c.Line(QStringLiteral("CLIENTE:"), Coluna(*this, QStringLiteral("PES_NOME")), false);
            if (!GetValueStr(QStringLiteral("VEN_RESPONSAVEL")).isEmpty())
                c.Line(QStringLiteral("RESPONS:"), GetValueStr(QStringLiteral("VEN_RESPONSAVEL")), false);
            c.Line(QStringLiteral("FUNCION.:"), Coluna(*this, QStringLiteral("FUN_NOME")), false);
            c.SetFont(kFont11 | kFontBold);
            c.Line(QStringLiteral("PRODUZIR"), raCenter);
            c.SetFont(0);
            c.LineTrace(false);
            c.SetFont(kFontBold);
            c.Line({QStringLiteral("PRODUTO"), QStringLiteral("QTDE")}, {raLeft, raRight}, {70, 30});
            c.SetFont(0);
            QString anterior;
            bool primeiro = true;
            QStringList chaves;
            for (const TItemCozinha* i : p.Itens) {
                if (primeiro || i->Agrupa != anterior) {
                    c.LineJump(1);
                    if (!i->Agrupa.isEmpty()) {
                        c.SetFont(kFontBold);
                        c.Line(i->Agrupa, raLeft);
                        c.SetFont(0);
                    }
                }
                primeiro = false;
                anterior = i->Agrupa;
                c.Line({i->Descricao, i->Qtde}, {raLeft, raRight}, {70, 30});
                if (!i->Obs.isEmpty()) c.Line(QStringLiteral(" obs.: ") + i->Obs, raLeft);
                chaves << DBQuotedStr(i->Chave);
            }
            // the items count as printed only once the printer took the job; a failed job
            // has been reported and leaves them to be printed again
            if (!c.Finish()) continue;
            for (const QString& chave : chaves)
                Manager->ExecuteSQL(QStringLiteral("UPDATE VENDAITEM SET VEI_IMPRESSOCOZINHA = 1 WHERE VEI_UUID = ") + chave);
        }
    });
}

} // namespace ordavo
