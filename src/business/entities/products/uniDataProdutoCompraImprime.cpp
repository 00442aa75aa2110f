// The printouts of a purchase (see uniDataProdutoCompra.h): the purchase or quotation document on
// a page or on the receipt printer, and the supplier's DANFE of a purchase imported from its XML.
#include "business/entities/products/uniDataProdutoCompra.h"

#include "business/entities/people/uniDataPessoa.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportCupom.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

namespace ordavo {

using platform::traced;
using platform::report::TReportBandKind;

namespace {

const QString kIndisponivel = QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!");

// What the purchase document shows of the purchase and its supplier.
struct TDocumentoCompra {
    QString Titulo, Numero, Nome, Endereco, Data, NumeroTexto, Documento, Fax, Fone, Email, Fones;
    QDateTime DataHora;
    QList<QPair<QString, QString>> Extras;
    QList<QPair<QString, QString>> Totais;
};

TDocumentoCompra LerDocumento(TCaseProdutoCompra& compra)
{
    TDocumentoCompra d;
    d.Titulo = TCaseProdutoCompra::TituloCompra(compra.GetValueStr(QStringLiteral("PCO_STATUS")));
    d.Numero = TCaseProdutoCompra::LinhaNumero(compra.GetValueStr(QStringLiteral("PCO_NUMERO")));
    d.Extras = {{QStringLiteral("STATUS:"), compra.GetValueDisplay(QStringLiteral("PCO_STATUS"))},
                {QStringLiteral("PAGTO:"), compra.GetValueDisplay(QStringLiteral("FOR_NOME"))}};
    d.Data = compra.GetValueDisplay(QStringLiteral("PCO_DATA"));
    d.DataHora = compra.GetValueDT(QStringLiteral("PCO_DATA"));
    d.NumeroTexto = compra.GetValueDisplay(QStringLiteral("PCO_NUMERO"));
    for (const auto& [rotulo, campo] : {std::pair{"PRODUTOS:", "PCO_PRODUTOS"}, std::pair{"DESCONTO:", "PCO_DESCONTO"},
                                        std::pair{"ACRÉSCIMO:", "PCO_ACRESCIMO"}, std::pair{"FRETE:", "PCO_FRETE"},
                                        std::pair{"TOTAL:", "PCO_TOTAL"}})
        d.Totais << qMakePair(QString::fromUtf8(rotulo), compra.GetValueDisplay(QString::fromLatin1(campo)));
    TCasePessoa& pessoa = CasePessoa();
    pessoa.Start();
    pessoa.OpenDataset(QStringLiteral("WHERE PES_UUID = ") + DBQuotedStr(compra.GetValueStr(QStringLiteral("PES_UUID"))));
    if (pessoa.DataObject() && pessoa.DataObject()->Active() && !pessoa.GetKeyValue().isEmpty()) {
        d.Nome = pessoa.GetValueStr(QStringLiteral("PES_NOME"));
        d.Email = pessoa.GetValueStr(QStringLiteral("PES_EMAIL"));
        d.Documento = pessoa.GetValueDisplay(QStringLiteral("PES_DOCCPF"));
        d.Fax = pessoa.GetValueDisplay(QStringLiteral("PES_ENDFAX"));
        d.Fone = pessoa.GetValueDisplay(QStringLiteral("PES_ENDFONE1"));
        d.Endereco = pessoa.GetEnderecoCompleto();
        d.Fones = pessoa.GetFoneList();
    }
    return d;
}

QString Dinheiro(TCaseForm& c, const QString& campo)
{
    return platform::FormatFloat(QStringLiteral(",0.00"), c.GetValueFloat(campo));
}

void ImprimeCupom(const TDocumentoCompra& d, TCaseForm& itens)
{
    TOvReportCupom c;
    c.ConfigFile = QStringLiteral("cupom_padrao.ini");
    c.LoadConfig();
    if (!c.Start()) return;
    c.Header(d.Titulo, d.Numero);
    auto linha = [&](const QString& rotulo, const QString& valor) {
        if (!valor.trimmed().isEmpty()) c.Line(rotulo, valor, false);
    };
    linha(QStringLiteral("FORNECEDOR:"), d.Nome);
    linha(QStringLiteral("ENDEREÇO:"), d.Endereco.trimmed());
    for (const auto& [rotulo, valor] : d.Extras) linha(rotulo, valor);
    linha(QStringLiteral("DATA:"), d.Data);
    linha(QStringLiteral("NÚMERO:"), d.NumeroTexto);
    linha(QStringLiteral("CPF/CNPJ:"), d.Documento);
    linha(QStringLiteral("FAX:"), d.Fax);
    linha(QStringLiteral("FONE:"), d.Fone);
    const QList<int> direita(5, raRight);
    const QList<double> quintos(5, 20);
    c.LineTrace(false);
    c.SetFont(kFontBold);
    c.Line(QStringLiteral("PRODUTO"), raLeft);
    c.Line({QStringLiteral("QTDE"), QStringLiteral("VALOR"), QStringLiteral("DESC."), QStringLiteral("ACRÉS."),
            QStringLiteral("TOTAL")},
           direita, quintos);
    c.LineTrace(false);
    c.SetFont(0);
    platform::data::TDataSet* rows = itens.DataObject()->ReadDataset();
    rows->First();
    while (!rows->Eof()) {
        c.Line(itens.GetValueStr(QStringLiteral("PRO_DESCRICAO")), raLeft);
        c.Line({itens.GetValueDisplay(QStringLiteral("PCI_QTDE")), Dinheiro(itens, QStringLiteral("PCI_VALOR")),
                Dinheiro(itens, QStringLiteral("PCI_DESCONTO")), Dinheiro(itens, QStringLiteral("PCI_ACRESCIMO")),
                Dinheiro(itens, QStringLiteral("PCI_TOTAL"))},
               direita, quintos);
        rows->Next();
    }
    c.LineTrace(false);
    c.SetFont(kFontBold);
    for (const auto& [rotulo, valor] : d.Totais) c.Line({rotulo, valor}, {raRight, raRight}, {50, 50});
    c.SetFont(0);
    c.Finish(QString(), d.Email, d.Fones);
}

void ImprimePagina(const TDocumentoCompra& d, TCaseForm& itens, TOvReportPageType formato)
{
    using K = TOvReportControlType;
    TOvReport r;
    r.PageType = formato;
    r.Title = d.Titulo;
    r.SubTitle = d.Numero;
    r.DataSource = itens.DataObject()->ReadSource();
    if (!r.CreateReport()) return;
    r.CreateHeader();
    std::vector<std::unique_ptr<TOvReportCustomerField>> extras;
    auto campo = [&](const QString& texto, int alinhamento, K tipo, int esquerda, int largura) {
        auto f = std::make_unique<TOvReportCustomerField>();
        f->Text = texto;
        f->Align = alinhamento;
        f->Kind = tipo;
        f->Left = esquerda;
        f->Width = largura;
        extras.push_back(std::move(f));
    };
    for (const auto& [rotulo, valor] : d.Extras) {
        campo(rotulo, raRight, K::rctTextBold, 0, 12);
        campo(valor, raLeft, K::rctText, 13, 87);
    }
    r.CreateCustomer(QStringLiteral("FORNECEDOR"), d.Nome, d.Endereco, d.Fone, d.Fax, d.Documento, d.NumeroTexto,
                     d.DataHora, &extras);
    const QList<int> alinhamentos{raLeft, raRight, raRight, raRight, raRight, raRight};
    const QList<double> larguras{35, 13, 13, 13, 13, 13};
    r.CreateBand(TReportBandKind::btColumnHeader, true, 0);
    r.SetFont(kFont9 | kFontBold);
    r.CreateLineControls({QStringLiteral("PRODUTO"), QStringLiteral("QTDE"), QStringLiteral("VALOR"),
                          QStringLiteral("DESCONTO"), QStringLiteral("ACRÉSCIMO"), QStringLiteral("TOTAL")},
                         alinhamentos, larguras, 1, QList<K>(6, K::rctTextBold));
    r.CreateBand(TReportBandKind::btDetail, false, 0);
    r.SetFont(kFont9);
    r.CreateLineControls({QStringLiteral("PRO_DESCRICAO"), QStringLiteral("PCI_QTDE"), QStringLiteral("PCI_VALOR"),
                          QStringLiteral("PCI_DESCONTO"), QStringLiteral("PCI_ACRESCIMO"), QStringLiteral("PCI_TOTAL")},
                         alinhamentos, larguras, 1, QList<K>(6, K::rctField));
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    r.SetFont(kFont11);
    int topo = 1;
    for (const auto& [rotulo, valor] : d.Totais) {
        r.CreateControl(rotulo, raRight, topo, 0, 80, K::rctText);
        r.CreateControl(valor, raRight, topo, 80, 20, K::rctTextBold);
        topo += 18;
    }
    r.PreviewReport(d.Email, d.Fones);
    r.FreeReport();
}

} // namespace

QString TCaseProdutoCompra::TituloCompra(const QString& status)
{
    QString chave;
    if (status == QLatin1String("itemOrcamento")) chave = QStringLiteral("cfgImpTitCompraOrcamento");
    else if (status == QLatin1String("itemFinalizado")) chave = QStringLiteral("cfgImpTitCompraFinalizada");
    else if (status == QLatin1String("itemCancelado")) chave = QStringLiteral("cfgImpTitCompraCancelada");
    const QString titulo = chave.isEmpty() ? QString() : Ajustes().GetConfigValue(chave);
    return titulo.trimmed().isEmpty() ? QStringLiteral("COMPRA/COTAÇÃO") : titulo;
}

QString TCaseProdutoCompra::LinhaNumero(const QString& numero)
{
    if (numero.trimmed().isEmpty()) return QString();
    return QStringLiteral("NÚMERO ") + QStringLiteral("%1").arg(numero.trimmed().toLongLong(), 7, 10, QLatin1Char('0'));
}

void TCaseProdutoCompra::ImprimirCompra()
{
    traced([&] {
        const QString chave = CompraSelecionada();
        if (chave.isEmpty()) return;
        TOvReportPageType formato = ReportDefaultPageType;
        if (!DialogPrintReport(QString(),
                               {TOvReportPageType::rptInteira, TOvReportPageType::rptMeia, TOvReportPageType::rptPaisagem,
                                TOvReportPageType::rptCupom},
                               formato, false))
            return;
        const TDocumentoCompra d = LerDocumento(*this);
        TCaseProdutoCompraItem& itens = CaseProdutoCompraItem();
        itens.Start();
        itens.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRAITEM.PCO_UUID = ") + DBQuotedStr(chave));
        if (formato == TOvReportPageType::rptCupom) ImprimeCupom(d, itens);
        else ImprimePagina(d, itens, formato);
    });
}

void TCaseProdutoCompra::ImprimirDanfe()
{
    traced([&] {
        const QString chave = CompraSelecionada();
        if (chave.isEmpty()) return;
        const QString xml = GetValueStr(QStringLiteral("PCO_NFE_XML"));
        if (xml.trimmed().isEmpty()) {
            DialogError(QStringLiteral("A compra está sem xml, não foi importada de uma nota fiscal!") +
                        QStringLiteral("\r\n") +
                        QStringLiteral("O DANFE só pode ser impresso quando a compra é importada via xml de nota do "
                                       "fornecedor!"));
            return;
        }
        const bool fantasia = Ajustes().GetConfigValueBool(QStringLiteral("cfgImprimeFantasiaFiscal"));
        if (const auto& imprime = ProdutoCompraServices().ImprimeDanfe) {
            imprime(xml, fantasia);
            return;
        }
        doda::TDODaNFe nfe;
        doda::TDODaNFeDANFeRL danfe;
        danfe.SetDODaNFe(&nfe);
        danfe.ImprimeNomeFantasia = fantasia;
        nfe.Documentos->CarregarTexto(xml);
        danfe.ImprimirDANFE();
    });
}

void TCaseProdutoCompra::ImprimirEtiquetasProduto()
{
    traced([&] {
        if (CompraSelecionada().isEmpty()) return;
        // the label printer arrives with the stock tools
        DialogInfo(kIndisponivel);
    });
}

void TCaseProdutoCompra::ImprimirEtiquetasUnidade()
{
    traced([&] {
        if (CompraSelecionada().isEmpty()) return;
        DialogInfo(kIndisponivel);
    });
}

} // namespace ordavo
