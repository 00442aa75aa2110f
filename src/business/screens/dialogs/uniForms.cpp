#include "business/screens/dialogs/uniForms.h"

#include "business/entities/products/uniDataProdutoCompra.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "core/libDB.h"
#include "core/libinifile.h"
#include "ui/libDBControls.h"

#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace ordavo {

bool TFormPedeNumero::Execute()
{
    Numero = 0;
    ExecuteForm(QStringLiteral("Informe o Número"), 450, false, false);
    return Accepted;
}

void TFormPedeNumero::CreateControls()
{
    FNumero = qobject_cast<QSpinBox*>(
        FormAddControl(QStringLiteral("ednumero"), QStringLiteral("Número:"), QStringLiteral("TSpinEdit"), QString(), 0));
    if (FNumero) {
        FNumero->setRange(0, INT_MAX);
        FNumero->setValue(0);
    }
    QWidget* linha = MakePanel(QString(), 0, false);
    if (!linha || !Form) return;
    const int lado = int(std::lround((Form->width() - 50) * 0.25));
    auto* teclado = new QWidget(linha);
    teclado->setObjectName(QStringLiteral("pnTeclado"));
    auto* grade = new QGridLayout(teclado);
    grade->setContentsMargins(10, 10, 10, 10);
    grade->setSpacing(10);
    QStringList teclas;
    for (int i = 0; i <= 9; ++i) teclas << QString::number(i);
    teclas << QStringLiteral("DEL");
    constexpr int porLinha = 4;
    for (int i = 0; i < teclas.size(); ++i) {
        auto* b = new QPushButton(teclas[i], teclado);
        b->setObjectName(QStringLiteral("bt") + teclas[i]);
        b->setFixedSize(lado, lado);
        b->setFocusPolicy(Qt::NoFocus);
        SetControlTag(b, 4096);
        const QString tecla = teclas[i];
        QObject::connect(b, &QPushButton::clicked, b, [this, tecla] { ButtonClick(tecla); });
        grade->addWidget(b, i / porLinha, i % porLinha);
    }
    linha->layout()->addWidget(teclado);
    // the keypad is at least 210 high and grows to show its three rows of keys
    const int linhas = (int(teclas.size()) + porLinha - 1) / porLinha;
    linha->resize(linha->width(), std::max(210, linhas * lado + (linhas + 1) * 10 + 6));
}

void TFormPedeNumero::ButtonClick(const QString& tecla)
{
    platform::traced([&] {
        if (!FNumero) return;
        if (tecla == QLatin1String("DEL")) {
            FNumero->setValue(0);
            return;
        }
        const qint64 novo = qint64(FNumero->value()) * 10 + tecla.toInt();
        if (novo > INT_MAX) throw platform::Exception(QStringLiteral("O número é grande demais!"));
        FNumero->setValue(int(novo));
    });
}

bool TFormPedeNumero::ValidForm()
{
    if (FNumero && FNumero->value() > 0) return true;
    SetFocus(QStringLiteral("ednumero"));
    DialogError(QStringLiteral("O número deve ser maior que zero!"));
    return false;
}

void TFormPedeNumero::Confirmed()
{
    Numero = FNumero ? FNumero->value() : 0;
}

// ---------------------------------------------------------------------------------------------
// Measures

bool TFormCalculaMedida::Execute()
{
    Area = 0;
    Perimetro = 0;
    ExecuteForm(QStringLiteral("Cálculo de Medidas"), 350, false, false);
    return Accepted;
}

void TFormCalculaMedida::CreateControls()
{
    for (const auto& [nome, titulo] : {std::pair{"edAltura", "Altura:"}, std::pair{"edLargura", "Largura:"},
                                       std::pair{"edUnidades", "Unidades:"}})
        FormAddControl(QString::fromLatin1(nome), QString::fromUtf8(titulo), QStringLiteral("TFloatSpinEdit"),
                       QStringLiteral("REQUIRED;"), 0);
}

void TFormCalculaMedida::Confirmed()
{
    const double altura = GetValueFloat(QStringLiteral("edAltura"));
    const double largura = GetValueFloat(QStringLiteral("edLargura"));
    const double pecas = GetValueFloat(QStringLiteral("edUnidades"));
    Area = largura * altura * pecas;
    Perimetro = pecas * ((largura + altura) * 2);
}

// ---------------------------------------------------------------------------------------------
// Value over an exchange rate

bool TFormCalculaMoeda::Execute()
{
    Valor = platform::Currency();
    ExecuteForm(QStringLiteral("Calcular Valor sobre Cotação"), 350, false, false);
    return Accepted;
}

void TFormCalculaMoeda::CreateControls()
{
    if (auto* c = qobject_cast<QDoubleSpinBox*>(FormAddControl(QStringLiteral("edCotacao"), QStringLiteral("Cotação da Moeda:"),
                                                                QStringLiteral("TFloatSpinEdit"), QStringLiteral("REQUIRED;"), 0))) {
        c->setDecimals(4);
        SetControlTag(c, 2048);
    }
    if (auto* v = qobject_cast<QDoubleSpinBox*>(FormAddControl(QStringLiteral("edValor"), QStringLiteral("Valor na Moeda:"),
                                                                QStringLiteral("TFloatSpinEdit"), QStringLiteral("REQUIRED;"), 0))) {
        v->setDecimals(4);
        SetControlTag(v, 2048);
    }
}

void TFormCalculaMoeda::Confirmed()
{
    // both typed values are exact at four decimals; the product is rounded once, to four decimals
    Valor = CompraMulEven(platform::Currency(GetValueFloat(QStringLiteral("edValor"))),
                          platform::Currency(GetValueFloat(QStringLiteral("edCotacao"))));
}

// ---------------------------------------------------------------------------------------------
// Purchase import from an NF-e XML

namespace {
const QString kImportaIni = QStringLiteral("importacompraxml.ini");
const QString kImportaSecao = QStringLiteral("configura");
} // namespace

const std::array<TFormImportaCompraXML::TOpcao, 9>& TFormImportaCompraXML::OpcoesCaixas()
{
    using O = TImportaCompraOpcoes;
    static const std::array<TOpcao, 9> opcoes{{
        {"ckOptInterpretaUnidade", "Tentar obter a quantidade por caixa a partir da unidade de medida (qtde. lote)", true,
         &O::OptInterpretaUnidade},
        {"ckOptAtualizaCampos", "Atualizar campos no cadastro do produto quando já houver cadastro", false,
         &O::OptAtualizaCampos},
        {"ckOptFreteAcrescimo", "Importar frete como acréscimo", false, &O::OptFreteAcrescimo},
        {"ckOptICMSSTAcrescimo", "Importar ICMS ST como acréscimo (o sistema não interpreta cst/csosn, sempre somará)",
         false, &O::OptICMSSTAcrescimo},
        {"ckOptIPIAcrescimo", "Importar IPI como acréscimo", false, &O::OptIPIAcrescimo},
        {"ckOptSeguroAcrescimo", "Importar SEGURO como acréscimo", false, &O::OptSeguroAcrescimo},
        {"ckOptDespesasAcrescimo", "Importar OUTRAS DESPESAS como acréscimo", false, &O::OptDespesasAcrescimo},
        {"ckOptImportaICMSST", "Importar ICMS SUBSTITUTO (ICMS) e ICMS ST RETIDO (ICMS ST) para o produto", true,
         &O::OptImportaICMSST},
        {"ckOptICMSSTUltimo", "Usar último valor do ICMS SUBSTITUTO e RETIDO. Se desmarcar será calculada a média", true,
         &O::OptICMSSTUltimo},
    }};
    return opcoes;
}

bool TFormImportaCompraXML::Execute()
{
    ExecuteForm(QStringLiteral("Importar Compra de XML"), 700, false, false);
    return Accepted;
}

void TFormImportaCompraXML::CreateControls()
{
    if (auto* e = dynamic_cast<TOvEditButton*>(FormAddControl(QStringLiteral("edFileName"), QStringLiteral("Arquivo XML"),
                                                               QStringLiteral("TEditButton"), QString(), 0))) {
        e->Edit->setText(FileName.trimmed());
        QObject::connect(e->Button, &QToolButton::clicked, e, [this] { ButtonXML(); });
    }
    for (const TOpcao& o : OpcoesCaixas()) {
        const QString nome = QString::fromLatin1(o.Nome);
        if (auto* ck = qobject_cast<QCheckBox*>(
                FormAddControl(nome, QString::fromUtf8(o.Titulo), QStringLiteral("TCheckBox"), QString(), 0))) {
            ck->setChecked(IniLoadBool(kImportaIni, kImportaSecao, nome, o.Padrao));
            if (QWidget* linha = ck->parentWidget()) linha->setFixedHeight(26);
        }
    }
}

void TFormImportaCompraXML::ButtonXML()
{
    platform::traced([&] {
        auto* e = dynamic_cast<TOvEditButton*>(GetControl(QStringLiteral("edFileName")));
        if (!e) return;
        const QString texto = e->Edit->text().trimmed();
        if (texto.size() == 44 && !QFileInfo::exists(texto) && BaixarXmlChave) {
            const QString arquivo = BaixarXmlChave(texto);
            if (!arquivo.isEmpty()) e->Edit->setText(arquivo);
            return;
        }
        QString arquivo;
        DialogOpen(QStringLiteral("Arquivo XML da NF-e|*.xml"), QStringLiteral("*.xml"), false, arquivo);
        if (!arquivo.isEmpty()) e->Edit->setText(arquivo);
    });
}

bool TFormImportaCompraXML::ValidForm()
{
    const QString arquivo = GetValueStr(QStringLiteral("edFileName")).trimmed();
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) return true;
    SetFocus(QStringLiteral("edFileName"));
    DialogError(QStringLiteral("É necessário informar um arquivo xml para importar!"));
    return false;
}

void TFormImportaCompraXML::Confirmed()
{
    XMLFileName = GetValueStr(QStringLiteral("edFileName")).trimmed();
    for (const TOpcao& o : OpcoesCaixas()) {
        const QString nome = QString::fromLatin1(o.Nome);
        const bool marcado = GetValueBool(nome);
        Opcoes.*(o.Campo) = marcado;
        IniSaveBool(kImportaIni, kImportaSecao, nome, marcado);
    }
}

// ---------------------------------------------------------------------------------------------
// Products of a recent purchase

bool TFormSelecionaProdutosCompra::Execute(TCaseForm& produtos)
{
    FProdutos = &produtos;
    ExecuteForm(QStringLiteral("Visualizar Produtos da Compra"), 950, false, false);
    FProdutos = nullptr;
    return Accepted;
}

void TFormSelecionaProdutosCompra::CreateControls()
{
    TCaseProdutoCompra& compra = CaseProdutoCompra();
    compra.Start();
    compra.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_STATUS = ") + DBQuotedStr(QStringLiteral("itemFinalizado")),
                       QStringLiteral(" ORDER BY PCO_DATA DESC, PCO_HORA DESC"), 30);
    if (auto* l = qobject_cast<QLabel*>(FormAddControl(QStringLiteral("pDesc"),
                                                        QStringLiteral("Selecione uma entre as últimas 30 compras "
                                                                       "registradas no sistema"),
                                                        QStringLiteral("TLabel"), QString(), 0)))
        if (QWidget* linha = l->parentWidget()) linha->setFixedHeight(26);
    QWidget* grade = FormAddControl(QStringLiteral("grCompras"), QString(), QStringLiteral("TDBGrid"), QString(), 0);
    if (!grade || !compra.DataObject()) return;
    FormBindField(QStringLiteral("grCompras"), compra.DataObject()->ReadDataset(), QString());
    if (QWidget* linha = grade->parentWidget()) linha->setFixedHeight(350);
    if (auto* g = dynamic_cast<TDBGrid*>(grade)) {
        struct Coluna {
            const char* Campo;
            const char* Titulo;
        };
        const Coluna colunas[] = {{"PCO_NUMERO", "Número"},      {"PCO_DATA", "Data"},         {"PCO_HORA", "Hora"},
                                  {"PES_NOME", "Fornecedor"},    {"PCO_PRODUTOS", "Produtos"}, {"PCO_DESCONTO", "Desconto"},
                                  {"PCO_ACRESCIMO", "Acréscimo"}, {"PCO_FRETE", "Frete"},       {"PCO_TOTAL", "Total"}};
        QList<TOvGridColumnDef> lista;
        for (const Coluna& c : colunas)
            lista << TOvGridColumnDef{QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo), Qt::AlignCenter};
        g->SetColumns(lista);
        for (int i = 0; i < g->ColumnCount(); ++i)
            g->SetColumnWidth(i, g->ColumnFieldName(i) == QLatin1String("PES_NOME") ? 250 : 100);
    }
}

void TFormSelecionaProdutosCompra::Confirmed()
{
    if (!FProdutos) return;
    TCaseProdutoCompra& compra = CaseProdutoCompra();
    const QString chave = compra.DataObject() && compra.DataObject()->Active() ? compra.GetKeyValue() : QString();
    FProdutos->OpenDataset(QStringLiteral("WHERE PRO_UUID IN (SELECT PRO_UUID FROM PRODUTOCOMPRAITEM WHERE PCO_UUID = ") +
                           DBQuotedStr(chave) + QStringLiteral(")"));
}

} // namespace ordavo
