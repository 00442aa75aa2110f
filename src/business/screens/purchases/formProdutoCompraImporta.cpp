// The purchase import screen (see formProdutoCompraImporta.h): the list and its arithmetic, the
// window, and the writing of supplier, products, barcode links, purchase and items.
#include "business/screens/purchases/formProdutoCompraImporta.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoCompra.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/screens/dialogs/formPDVAbre.h"
#include "business/screens/purchases/formImportaCompraProduto.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libDFeAssinatura.h"
#include "core/libtext.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libKeyboard.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>

namespace ordavo {

using platform::Currency;
using platform::traced;
using platform::data::TFieldType;

namespace {

const QString kEncontrado = QStringLiteral("ENCONTRADO");
const QString kCadastrar = QStringLiteral("SERÁ CADASTRADO");

// The first `bytes` bytes of the text's UTF-8 form, without cutting a character.
QString CortaBytes(const QString& texto, int bytes)
{
    QString r;
    int usados = 0;
    for (const QChar c : texto) {
        const int n = QString(c).toUtf8().size();
        if (usados + n > bytes) break;
        usados += n;
        r += c;
    }
    return r;
}

// x rounded to four decimals with halves to even.
Currency MoedaPar(long double x)
{
    const long double escala = x * 10000.0L;
    long double inteiro = std::floor(escala);
    const long double resto = escala - inteiro;
    if (resto > 0.5L || (resto == 0.5L && std::fmod(inteiro, 2.0L) != 0)) inteiro += 1;
    return Currency::FromRaw(static_cast<std::int64_t>(inteiro));
}

[[noreturn]] void RecusaDivisao(const QString& onde)
{
    throw platform::Exception(QStringLiteral("Não é possível importar esta nota: ") + onde +
                              QStringLiteral(" é zero e a conta da importação dividiria por ele!"));
}

Currency Div(Currency a, Currency b, const QString& onde)
{
    if (b == Currency()) RecusaDivisao(onde);
    return CompraDivEven(a, b);
}

struct TColuna {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
};
const TColuna kColunas[] = {
    {"PRO_UUID", TFieldType::ftString, 36},
    {"PRO_DESCRICAO", TFieldType::ftString, 120},
    {"PRO_UNIDADE", TFieldType::ftString, 6},
    {"PRO_GTIN", TFieldType::ftString, 20},
    {"PRO_NCM", TFieldType::ftString, 9},
    {"PRO_EXTIPI", TFieldType::ftString, 3},
    {"PRO_CEST", TFieldType::ftString, 7},
    {"PRO_QTDELOTE", TFieldType::ftFloat, 0},
    {"PRO_ESTOQUE", TFieldType::ftFloat, 0},
    {"PRO_FIS_ICMSVICMSSUBSTITUTO", TFieldType::ftCurrency, 0},
    {"PRO_FIS_ICMSVBCSTRET", TFieldType::ftCurrency, 0},
    {"PRO_FIS_ICMSVICMSSTRET", TFieldType::ftCurrency, 0},
    {"STATUS", TFieldType::ftString, 30},
    {"IMP_QTDE_ORIGINAL", TFieldType::ftFloat, 0},
    {"IMP_VALOR_ORIGINAL", TFieldType::ftCurrency, 0},
    {"IMP_DESCONTO_ORIGINAL", TFieldType::ftCurrency, 0},
    {"IMP_ACRESCIMO_ORIGINAL", TFieldType::ftCurrency, 0},
    {"IMP_QTDE", TFieldType::ftFloat, 0},
    {"IMP_VALOR", TFieldType::ftCurrency, 0},
    {"IMP_DESCONTO", TFieldType::ftCurrency, 0},
    {"IMP_ACRESCIMO", TFieldType::ftCurrency, 0},
    {"IMP_TOTAL", TFieldType::ftCurrency, 0},
    {"IMP_SERIAL", TFieldType::ftMemo, 0},
    {"IMP_FIS_ICMSVICMSSUBSTITUTO", TFieldType::ftCurrency, 0},
    {"IMP_FIS_ICMSVBCSTRET", TFieldType::ftCurrency, 0},
    {"IMP_FIS_ICMSVICMSSTRET", TFieldType::ftCurrency, 0},
    {"IMP_FIS_ICMSVICMSSUBSTITUTO_TOTAL", TFieldType::ftCurrency, 0},
    {"IMP_FIS_ICMSVBCSTRET_TOTAL", TFieldType::ftCurrency, 0},
    {"IMP_FIS_ICMSVICMSSTRET_TOTAL", TFieldType::ftCurrency, 0},
};

} // namespace

TfrProdutoCompraImporta::TfrProdutoCompraImporta(TCaseManager* manager)
    : FManager(manager ? manager : CaseMainManager()), FNFe(std::make_unique<doda::TDODaNFe>())
{
    CriaLista();
    EscolheFormaPaga = [] {
        QString chave;
        return TFormSelecionaForma::Execute(true, chave) ? chave : QString();
    };
}

TfrProdutoCompraImporta::~TfrProdutoCompraImporta()
{
    FBuscaGTIN.reset();
    FBuscaFornecedor.reset();
    FBuscaDescricao.reset();
    ListaImporta.Finish();
}

void TfrProdutoCompraImporta::CriaLista()
{
    ListaImporta.Start();
    for (const TColuna& c : kColunas) ListaImporta.AddField(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
    ListaImporta.Open();
    platform::data::TDataSet* d = ListaImporta.Dataset();
    for (const char* q : {"IMP_QTDE", "IMP_QTDE_ORIGINAL"})
        if (platform::data::TField* f = d->FindField(QString::fromLatin1(q))) f->DisplayFormat = QStringLiteral(",0.######");
}

const doda::TNFe& TfrProdutoCompraImporta::Nota() const
{
    return *FNFe->Documentos->GetItem(0)->NFe;
}

// ---------------------------------------------------------------------------------------------
// The list

double TfrProdutoCompraImporta::GetQtdeLote(const QString& unidade) const
{
    if (!Opcoes.OptInterpretaUnidade) return 1;
    const QString u = CortaBytes(unidade, 6).toUpper();
    if (u == QLatin1String("DZ") || u == QLatin1String("DUZIA")) return 12;
    for (int n = 2; n <= 100; ++n)
        for (const char* prefixo : {"CX", "CX0", "CX00"})
            if (u == QString::fromLatin1(prefixo) + QString::number(n)) return n;
    return 1;
}

QString TfrProdutoCompraImporta::XMLGetCodigo(const doda::TDetCollectionItem& item) const
{
    return item.prod->cEAN.trimmed().remove(QStringLiteral("SEM GTIN"));
}

QString TfrProdutoCompraImporta::XMLGetNome(const doda::TDetCollectionItem& item) const
{
    return CortaBytes(item.prod->xProd.toUpper(), 120);
}

Currency TfrProdutoCompraImporta::XMLGetAcrescimos(const doda::TDetCollectionItem& item) const
{
    Currency soma;
    if (Opcoes.OptFreteAcrescimo) soma += item.prod->vFrete;
    if (Opcoes.OptIPIAcrescimo) soma += item.imposto->IPI->vIPI;
    if (Opcoes.OptICMSSTAcrescimo) soma += item.imposto->ICMS->vICMSST;
    if (Opcoes.OptSeguroAcrescimo) soma += item.prod->vSeg;
    if (Opcoes.OptDespesasAcrescimo) soma += item.prod->vOutro;
    return Div(soma, item.prod->qCom, QStringLiteral("a quantidade do item ") + item.prod->xProd.trimmed());
}

bool TfrProdutoCompraImporta::XMLFindProduto(const QString& codigo, const QString& nome)
{
    FProduto = TProdutoEncontrado();
    TOvAbstractManager* banco = FManager->DBManager();
    if (!banco) throw platform::Exception(QStringLiteral("Sem conexão com o banco de dados!"));
    const QString colunas = QStringLiteral("SELECT FIRST 1 P.PRO_UUID, P.PRO_EST_LOTE, P.PRO_EST_ATUAL, "
                                           "P.PRO_FIS_ICMSVICMSSUBSTITUTO, P.PRO_FIS_ICMSVBCSTRET, "
                                           "P.PRO_FIS_ICMSVICMSSTRET FROM PRODUTO P ");
    auto busca = [&](std::unique_ptr<platform::data::TSQLQuery>& q, const QString& sql, const QString& valor) {
        if (!q) q = banco->CreateQuery(colunas + sql + QStringLiteral(" ORDER BY P.PRO_DESCRICAO, P.PRO_UUID"), true, true);
        q->Close();
        q->ParamByName(QStringLiteral("V")).SetAsString(valor);
        q->Open();
        if (q->IsEmpty()) return false;
        auto moeda = [&](int i) { return q->Fields()[i].IsNull() ? Currency() : q->Fields()[i].AsCurrency(); };
        FProduto.Chave = q->Fields()[0].AsString();
        FProduto.Lote = q->Fields()[1].AsFloat();
        FProduto.Estoque = q->Fields()[2].AsFloat();
        FProduto.Substituto = moeda(3);
        FProduto.BaseRetido = moeda(4);
        FProduto.ValorRetido = moeda(5);
        q->Close();
        return !FProduto.Chave.isEmpty();
    };
    if (!codigo.isEmpty()) {
        if (busca(FBuscaGTIN,
                  // driven from the barcode indexes: an IN over a union would be tried for every product
                  QStringLiteral("JOIN PRODUTOGTIN G ON G.PRO_UUID = P.PRO_UUID "
                                 "WHERE G.PRG_GTINCOM = :V OR G.PRG_GTINTRIB = :V"),
                  codigo))
            return true;
        if (busca(FBuscaFornecedor, QStringLiteral("WHERE P.PRO_CODFORNECEDOR = :V"), codigo)) return true;
    }
    return busca(FBuscaDescricao, QStringLiteral("WHERE P.PRO_DESCRICAO = :V"), nome);
}

bool TfrProdutoCompraImporta::ListaDuplicado(const QString& codigo, const QString& nome)
{
    platform::data::TDataSet* d = ListaImporta.Dataset();
    if (!codigo.isEmpty()) return d->Locate(QStringLiteral("PRO_GTIN"), codigo);
    return d->Locate(QStringLiteral("PRO_DESCRICAO"), nome);
}

void TfrProdutoCompraImporta::ListaCapturaProduto(const doda::TDetCollectionItem& item, const QString& codigo,
                                                  const QString& nome)
{
    platform::data::TDataSet* d = ListaImporta.Dataset();
    if (XMLFindProduto(codigo, nome)) {
        d->FieldByName(QStringLiteral("STATUS")).SetAsString(kEncontrado);
        d->FieldByName(QStringLiteral("PRO_UUID")).SetAsString(FProduto.Chave);
        d->FieldByName(QStringLiteral("PRO_QTDELOTE")).SetAsFloat(FProduto.Lote);
        d->FieldByName(QStringLiteral("PRO_ESTOQUE")).SetAsFloat(FProduto.Estoque);
        d->FieldByName(QStringLiteral("PRO_FIS_ICMSVICMSSUBSTITUTO")).SetAsCurrency(FProduto.Substituto);
        d->FieldByName(QStringLiteral("PRO_FIS_ICMSVBCSTRET")).SetAsCurrency(FProduto.BaseRetido);
        d->FieldByName(QStringLiteral("PRO_FIS_ICMSVICMSSTRET")).SetAsCurrency(FProduto.ValorRetido);
    } else {
        d->FieldByName(QStringLiteral("STATUS")).SetAsString(kCadastrar);
        d->FieldByName(QStringLiteral("PRO_UUID")).SetAsString(QString());
        d->FieldByName(QStringLiteral("PRO_QTDELOTE")).SetAsFloat(GetQtdeLote(item.prod->uCom));
        d->FieldByName(QStringLiteral("PRO_ESTOQUE")).SetAsFloat(0);
        for (const char* c : {"PRO_FIS_ICMSVICMSSUBSTITUTO", "PRO_FIS_ICMSVBCSTRET", "PRO_FIS_ICMSVICMSSTRET"})
            d->FieldByName(QString::fromLatin1(c)).SetAsCurrency(Currency());
    }
    d->FieldByName(QStringLiteral("PRO_DESCRICAO")).SetAsString(nome);
    d->FieldByName(QStringLiteral("PRO_UNIDADE")).SetAsString(CortaBytes(item.prod->uCom, 6).toUpper());
    d->FieldByName(QStringLiteral("PRO_GTIN")).SetAsString(codigo.left(20));
    d->FieldByName(QStringLiteral("PRO_NCM")).SetAsString(item.prod->NCM.left(9));
    d->FieldByName(QStringLiteral("PRO_EXTIPI")).SetAsString(item.prod->EXTIPI.left(3));
    d->FieldByName(QStringLiteral("PRO_CEST")).SetAsString(item.prod->CEST.left(7));
}

void TfrProdutoCompraImporta::ListaAdiciona(const doda::TDetCollectionItem& item)
{
    platform::data::TDataSet* d = ListaImporta.Dataset();
    const QString codigo = XMLGetCodigo(item);
    const QString nome = XMLGetNome(item);
    auto moeda = [d](const char* c) {
        platform::data::TField& f = d->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? Currency() : f.AsCurrency();
    };
    auto numero = [d](const char* c) {
        platform::data::TField& f = d->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    const bool novo = !ListaDuplicado(codigo, nome);
    if (novo) d->Append();
    else d->Edit();
    try {
        ListaCapturaProduto(item, codigo, nome);
        const Currency a(novo ? 0.0 : numero("IMP_QTDE_ORIGINAL"));
        const Currency v = novo ? Currency() : moeda("IMP_VALOR_ORIGINAL");
        const Currency desc = novo ? Currency() : moeda("IMP_DESCONTO_ORIGINAL");
        const Currency c = novo ? Currency() : moeda("IMP_ACRESCIMO_ORIGINAL");
        const Currency q = item.prod->qCom;
        const Currency acrescimo = CompraMulEven(XMLGetAcrescimos(item), q);
        const Currency soma = a + q;
        const QString onde = QStringLiteral("a quantidade do produto ") + nome;
        d->FieldByName(QStringLiteral("IMP_QTDE_ORIGINAL")).SetAsFloat(soma.toDouble());
        d->FieldByName(QStringLiteral("IMP_VALOR_ORIGINAL"))
            .SetAsCurrency(Div(MoedaPar(static_cast<long double>(q.raw()) / 10000.0L * item.prod->vUnCom) +
                                   CompraMulEven(v, a),
                               soma, onde));
        d->FieldByName(QStringLiteral("IMP_DESCONTO_ORIGINAL"))
            .SetAsCurrency(Div(item.prod->vDesc + CompraMulEven(desc, a), soma, onde));
        d->FieldByName(QStringLiteral("IMP_ACRESCIMO_ORIGINAL"))
            .SetAsCurrency(Div(acrescimo + CompraMulEven(c, a), soma, onde));
        ListaLoteToUnidade();
        ListaTotal();
        d->FieldByName(QStringLiteral("IMP_SERIAL")).SetAsString(QString());
        for (const char* col : {"IMP_FIS_ICMSVICMSSUBSTITUTO", "IMP_FIS_ICMSVBCSTRET", "IMP_FIS_ICMSVICMSSTRET"})
            d->FieldByName(QString::fromLatin1(col)).SetAsCurrency(Currency());
        d->FieldByName(QStringLiteral("IMP_FIS_ICMSVICMSSUBSTITUTO_TOTAL"))
            .SetAsCurrency(moeda("IMP_FIS_ICMSVICMSSUBSTITUTO_TOTAL") + item.imposto->ICMS->vICMS);
        d->FieldByName(QStringLiteral("IMP_FIS_ICMSVBCSTRET_TOTAL"))
            .SetAsCurrency(moeda("IMP_FIS_ICMSVBCSTRET_TOTAL") + item.imposto->ICMS->vBCST);
        d->FieldByName(QStringLiteral("IMP_FIS_ICMSVICMSSTRET_TOTAL"))
            .SetAsCurrency(moeda("IMP_FIS_ICMSVICMSSTRET_TOTAL") + item.imposto->ICMS->vICMSST);
        ListaAtualizaICMS();
        d->Post();
    } catch (...) {
        d->Cancel();
        throw;
    }
}

void TfrProdutoCompraImporta::ListaLoteToUnidade()
{
    platform::data::TDataSet* d = ListaImporta.Dataset();
    double lote = d->FieldByName(QStringLiteral("PRO_QTDELOTE")).AsFloat();
    if (lote == 0) lote = 1;
    const Currency l(lote);
    d->FieldByName(QStringLiteral("IMP_QTDE")).SetAsFloat(lote * d->FieldByName(QStringLiteral("IMP_QTDE_ORIGINAL")).AsFloat());
    for (const auto& [unidade, original] : {std::pair{"IMP_VALOR", "IMP_VALOR_ORIGINAL"},
                                            std::pair{"IMP_DESCONTO", "IMP_DESCONTO_ORIGINAL"},
                                            std::pair{"IMP_ACRESCIMO", "IMP_ACRESCIMO_ORIGINAL"}}) {
        platform::data::TField& o = d->FieldByName(QString::fromLatin1(original));
        d->FieldByName(QString::fromLatin1(unidade))
            .SetAsCurrency(Div(o.IsNull() ? Currency() : o.AsCurrency(), l, QStringLiteral("a quantidade por caixa")));
    }
}

void TfrProdutoCompraImporta::ListaTotal()
{
    platform::data::TDataSet* d = ListaImporta.Dataset();
    auto moeda = [d](const char* c) {
        platform::data::TField& f = d->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? Currency() : f.AsCurrency();
    };
    d->FieldByName(QStringLiteral("IMP_TOTAL"))
        .SetAsCurrency(CompraMulEven(moeda("IMP_VALOR") - moeda("IMP_DESCONTO") + moeda("IMP_ACRESCIMO"),
                                     Currency(d->FieldByName(QStringLiteral("IMP_QTDE")).AsFloat())));
}

void TfrProdutoCompraImporta::ListaAtualizaICMS()
{
    if (!Opcoes.OptImportaICMSST) return;
    platform::data::TDataSet* d = ListaImporta.Dataset();
    auto moeda = [d](const QString& c) {
        platform::data::TField& f = d->FieldByName(c);
        return f.IsNull() ? Currency() : f.AsCurrency();
    };
    const Currency qtde(d->FieldByName(QStringLiteral("IMP_QTDE")).AsFloat());
    const Currency estoque(d->FieldByName(QStringLiteral("PRO_ESTOQUE")).AsFloat());
    for (const char* c : {"ICMSVICMSSUBSTITUTO", "ICMSVBCSTRET", "ICMSVICMSSTRET"}) {
        const QString sufixo = QString::fromLatin1(c);
        const Currency total = moeda(QStringLiteral("IMP_FIS_") + sufixo + QStringLiteral("_TOTAL"));
        Currency unitario;
        if (Opcoes.OptICMSSTUltimo)
            unitario = Div(total, qtde, QStringLiteral("a quantidade do produto"));
        else
            unitario = Div(total + CompraMulEven(estoque, moeda(QStringLiteral("PRO_FIS_") + sufixo)), qtde + estoque,
                           QStringLiteral("a quantidade do produto somada ao estoque"));
        d->FieldByName(QStringLiteral("IMP_FIS_") + sufixo).SetAsCurrency(unitario);
    }
    if (moeda(QStringLiteral("IMP_FIS_ICMSVBCSTRET")) == Currency())
        d->FieldByName(QStringLiteral("IMP_FIS_ICMSVICMSSUBSTITUTO")).SetAsCurrency(Currency());
}

void TfrProdutoCompraImporta::ListaDiferenca()
{
    platform::data::TDataSet* d = ListaImporta.Dataset();
    const doda::TNFe& nota = Nota();
    Currency soma;
    d->First();
    while (!d->Eof()) {
        soma += d->FieldByName(QStringLiteral("IMP_TOTAL")).AsCurrency();
        d->Next();
    }
    Currency total = soma;
    if (!Opcoes.OptFreteAcrescimo) total += nota.total->ICMSTot->vFrete;
    const Currency diferenca = nota.total->ICMSTot->vNF - total;
    if (diferenca == Currency()) return;
    if (soma == Currency()) RecusaDivisao(QStringLiteral("o total dos produtos"));
    d->First();
    while (!d->Eof()) {
        d->Edit();
        const Currency parte = CompraDivEven(CompraMulEven(d->FieldByName(QStringLiteral("IMP_TOTAL")).AsCurrency(), diferenca), soma);
        const Currency qtde(d->FieldByName(QStringLiteral("IMP_QTDE_ORIGINAL")).AsFloat());
        platform::data::TField& acrescimo = d->FieldByName(QStringLiteral("IMP_ACRESCIMO_ORIGINAL"));
        acrescimo.SetAsCurrency(acrescimo.AsCurrency() + Div(parte, qtde, QStringLiteral("a quantidade de um produto")));
        ListaLoteToUnidade();
        ListaTotal();
        d->Post();
        d->Next();
    }
    d->First();
}

bool TfrProdutoCompraImporta::Carregar()
{
    return traced(false, [&] {
        ListaImporta.Empty();
        FNFe->Documentos->Clear();
        bool carregou = false;
        try {
            carregou = FNFe->Documentos->CarregarArquivo(XMLFileName) && FNFe->Documentos->Count() > 0;
        } catch (const std::exception&) {
            carregou = false;
        }
        if (!carregou) {
            DialogError(QStringLiteral("Não foi possivel carregar a nota, talvez o xml usado não corresponda a uma!"));
            return false;
        }
        const doda::TNFe& nota = Nota();
        // The supplier's signature: a note changed after it was signed is refused; one whose signer
        // does not chain to the installation's authorities is imported, and the screen says so.
        QString motivo;
        const platform::TStatusAssinatura assinatura = NFeAssinaturaRecebida(
            FNFe->Documentos->GetItem(0)->XMLOriginal, nota.emit->CNPJCPF.size() == 14, motivo);
        if (assinatura == platform::TStatusAssinatura::saInvalida) {
            DialogError(QStringLiteral("A assinatura digital da nota não confere, a importação foi recusada!\r\n") + motivo);
            return false;
        }
        const QString documento = nota.emit->CNPJCPF;
        FornecedorExiste =
            !documento.isEmpty() &&
            DBGetValueString(FManager->DBManager(), QStringLiteral("SELECT FIRST 1 PES_DOCCPF FROM PESSOA WHERE PES_DOCCPF = ") +
                                                        DBQuotedStr(documento)) == documento;
        Dados = QStringLiteral("Nota Fiscal nº ") + QString::number(nota.ide->nNF) + QStringLiteral(", emitida em ") +
                platform::DateToStr(nota.ide->dEmi.date()) + QStringLiteral(", no valor de ") +
                QStringLiteral("R$ ") + platform::FormatFloat(QStringLiteral(",0.00"), nota.total->ICMSTot->vNF.toDouble());
        Dados += QStringLiteral("\r\nFornecedor: ") + nota.emit->xNome;
        if (nota.emit->xFant != nota.emit->xNome && !nota.emit->xFant.trimmed().isEmpty())
            Dados += QStringLiteral(" (") + nota.emit->xFant + u')';
        if (!FornecedorExiste) Dados += QStringLiteral("\r\nO FORNECEDOR SERÁ CADASTRADO");
        if (assinatura == platform::TStatusAssinatura::saNaoConfiavel)
            Dados += QStringLiteral("\r\nASSINATURA DIGITAL NÃO CONFIRMADA POR UMA AUTORIDADE CONFIÁVEL");
        try {
            platform::data::TDataSet* d = ListaImporta.Dataset();
            d->DisableControls();
            struct Enable {
                platform::data::TDataSet* d;
                ~Enable() { d->EnableControls(); }
            } enable{d};
            for (int i = 0; i < nota.det->Count(); ++i) ListaAdiciona(*(*nota.det)[i]);
            ListaDiferenca();
        } catch (const platform::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            ListaImporta.Empty();
            DialogError(QString::fromUtf8(e.what()));
            return false;
        }
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// The window

int TfrProdutoCompraImporta::Execute()
{
    return traced(int(mrCancel), [&] {
        if (!Carregar()) return int(mrCancel);
        OnValidate = [this](TOvForm&) { Valid = true; };
        FormStart(QStringLiteral("Importar Compra"), 1100, false, true, true);
        auto* topo = new QWidget(ClientPanel);
        topo->setObjectName(QStringLiteral("pnTopo"));
        auto* layoutTopo = new QVBoxLayout(topo);
        auto* dadosTitulo = new QLabel(QStringLiteral("Dados da Compra / Fornecedor"), topo);
        dadosTitulo->setObjectName(QStringLiteral("GroupBox1"));
        auto* dados = new QLabel(Dados, topo);
        dados->setObjectName(QStringLiteral("lbDados"));
        dados->setWordWrap(true);
        layoutTopo->addWidget(dadosTitulo);
        layoutTopo->addWidget(dados);
        auto* produtos = new QLabel(QStringLiteral("Produtos"), topo);
        produtos->setObjectName(QStringLiteral("GroupBox2"));
        layoutTopo->addWidget(produtos);
        FGrade = new TDBGrid(topo);
        FGrade->setObjectName(QStringLiteral("dgLista"));
        FGrade->SetDataSet(ListaImporta.Dataset());
        struct TCol {
            const char* Campo;
            const char* Titulo;
            int Largura;
        };
        const TCol colunas[] = {{"STATUS", "STATUS", 150},       {"PRO_GTIN", "GTIN", 150},
                                {"PRO_DESCRICAO", "DESCRIÇÃO", 450}, {"PRO_UNIDADE", "UNIDADE", 100},
                                {"IMP_QTDE", "QTDE.", 100},       {"IMP_VALOR", "VALOR", 100},
                                {"IMP_DESCONTO", "DESCONTO", 100}, {"IMP_ACRESCIMO", "ACRÉSCIMO", 100},
                                {"IMP_TOTAL", "TOTAL", 100}};
        QList<TOvGridColumnDef> lista;
        for (const TCol& col : colunas)
            lista << TOvGridColumnDef{QString::fromLatin1(col.Campo), QString::fromUtf8(col.Titulo), Qt::AlignCenter};
        FGrade->SetColumns(lista);
        for (int i = 0; i < int(std::size(colunas)); ++i) FGrade->SetColumnWidth(i, colunas[i].Largura);
        FGrade->setMinimumHeight(360);
        layoutTopo->addWidget(FGrade, 1);
        auto* cliente = new QVBoxLayout(ClientPanel);
        cliente->setContentsMargins(0, 0, 0, 0);
        cliente->addWidget(topo, 1);
        Form->resize(1100, 650);
        FormButtons({}, {}, true);
        auto* so = new QCheckBox(QStringLiteral("Importar apenas fornecedor e produtos"), ButtonBar);
        so->setObjectName(QStringLiteral("CkImportaSoCadastro"));
        so->setChecked(ImportaSoCadastro);
        QObject::connect(so, &QCheckBox::toggled, so, [this](bool v) { ImportaSoCadastro = v; });
        auto botao = [&](const QString& nome, const QString& titulo, int icone, int tecla, std::function<void()> acao) {
            QPushButton* b = FormAddButton(ButtonBar, nome, titulo, icone, tecla, acao ? mrNone : mrCancel, true);
            if (!b) return;
            if (acao) {
                QObject::disconnect(b, &QPushButton::clicked, b, nullptr);
                QObject::connect(b, &QPushButton::clicked, b, [acao] { acao(); });
            }
            ButtonBar->layout()->addWidget(b);
        };
        botao(QStringLiteral("btFecha"), QStringLiteral("FECHA ESC"), 31, vkEscape, nullptr);
        botao(QStringLiteral("btImportar"), QStringLiteral("IMPORTAR F2"), 27, vkF2, [this] { btImportarClick(); });
        ButtonBar->layout()->addWidget(so);
        botao(QStringLiteral("btAltera"), QStringLiteral("ALTERA ITEM F3"), 8, vkF1 + 2, [this] { btAlteraClick(); });
        botao(QStringLiteral("btExclui"), QStringLiteral("EXCLUI ITEM F4"), 10, vkF1 + 3, [this] { btExcluiClick(); });
        FormShowModal();
        const int resultado = ModalResult();
        FormFinish();
        FGrade = nullptr;
        return resultado == mrOk ? int(mrOk) : int(mrCancel);
    });
}

void TfrProdutoCompraImporta::btAlteraClick()
{
    traced([&] {
        if (ListaImporta.Dataset()->IsEmpty()) {
            DialogError(QStringLiteral("Nenhum produto na lista para alterar!"));
            return;
        }
        TFormImportaCompraProduto item;
        item.Owner = this;
        item.Execute(ListaImporta);
    });
}

void TfrProdutoCompraImporta::btExcluiClick()
{
    traced([&] {
        if (ListaImporta.Dataset()->IsEmpty()) {
            DialogError(QStringLiteral("Nenhum produto na lista para excluir!"));
            return;
        }
        if (DialogQuestionWarn(QStringLiteral("Deseja remover o produto da lista?\r\nAo fazer isso ele não será importado!")))
            ListaImporta.Dataset()->Delete();
    });
}

bool TfrProdutoCompraImporta::ImportaVerificaSeExiste()
{
    if (ImportaSoCadastro) return false;
    const QString chave = doda::ChaveSemPrefixo(Nota().infNFe->Id);
    return !DBGetValueString(FManager->DBManager(),
                             QStringLiteral("SELECT FIRST 1 PCO_UUID FROM PRODUTOCOMPRA WHERE PCO_NFE_CHAVE = ") +
                                 DBQuotedStr(chave))
                .trimmed()
                .isEmpty();
}

bool TfrProdutoCompraImporta::SelecionaFormaPaga()
{
    FormaPagaUUID = EscolheFormaPaga ? EscolheFormaPaga() : QString();
    return !FormaPagaUUID.trimmed().isEmpty();
}

bool TfrProdutoCompraImporta::FormaEhCortesia() const
{
    return DBGetValueString(FManager->DBManager(),
                            QStringLiteral("SELECT FOR_TIPO FROM FORMAPAGA WHERE FOR_UUID = ") + DBQuotedStr(FormaPagaUUID)) ==
           QLatin1String("itemCortesia");
}

void TfrProdutoCompraImporta::ImportaPagamento()
{
    if (ImportaSoCadastro || !FormaEhCortesia() || Nota().cobr->dup->Count() == 0) return;
    if (!DialogQuestion(QStringLiteral("Deseja importar as parcelas encontradas na nota para o financeiro?"))) return;
    // the payables are written by the cash book, which this version does not have yet
    DialogInfo(QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!"));
}

void TfrProdutoCompraImporta::btImportarClick()
{
    traced([&] {
        if (ListaImporta.Dataset()->IsEmpty()) {
            DialogError(QStringLiteral("Nenhum produto na lista para importar!"));
            return;
        }
        if (ImportaVerificaSeExiste()) {
            if (!DialogQuestionWarn(QStringLiteral("O sistema localizou uma compra com a mesma chave desta nota. Pode ser "
                                                   "que você já tenha importado esta compra. Deseja prosseguir mesmo "
                                                   "assim?")))
                return;
            if (!SelecionaFormaPaga()) return;
        } else {
            if (!SelecionaFormaPaga()) return;
            if (!DialogQuestion(QStringLiteral("Deseja confirmar a importação dos dados?"))) return;
        }
        try {
            Importar();
        } catch (const platform::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            DialogError(QStringLiteral("A importação não foi concluída, nada foi gravado!\r\n") + QString::fromUtf8(e.what()));
            return;
        }
        ImportaPagamento();
        DialogInfo(QStringLiteral("Importação concluída com sucesso!"));
        if (Form) Form->done(ImportaSoCadastro ? mrCancel : mrOk);
    });
}

// ---------------------------------------------------------------------------------------------
// Writing

QString TfrProdutoCompraImporta::NovaChave(const QString& tabela, const QString& campo)
{
    for (;;) {
        const QString chave = TextNewUUID(true);
        if (FManager->GetValueNumber(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE ") + campo +
                                     QStringLiteral(" = ") + DBQuotedStr(chave)) == 0)
            return chave;
    }
}

void TfrProdutoCompraImporta::Importar()
{
    platform::data::TDataSet* lista = ListaImporta.Dataset();
    const platform::data::TBookmark marca = lista->GetBookmark();
    lista->DisableControls();
    TOvFormProgress progresso;
    struct Restaura {
        platform::data::TDataSet* lista;
        TOvFormProgress& progresso;
        ~Restaura()
        {
            progresso.FinishProgress();
            lista->EnableControls();
        }
    } restaura{lista, progresso};
    progresso.StartProgress(QStringLiteral("Importando..."), true, lista->RecordCount() * 2 + 1, false);
    TCaseTransaction transacao(FManager);
    try {
        progresso.StatusProgress(QStringLiteral("importando fornecedor..."), 0);
        ImportaFornecedor();
        progresso.StatusProgress(QStringLiteral("importando produtos..."), 1);
        ImportaProdutos();
        ImportaCompra();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // the rows of products that were to be created lose the keys drawn for them
        lista->First();
        while (!lista->Eof()) {
            if (lista->FieldByName(QStringLiteral("STATUS")).AsString() == kCadastrar &&
                !lista->FieldByName(QStringLiteral("PRO_UUID")).AsString().isEmpty()) {
                lista->Edit();
                lista->FieldByName(QStringLiteral("PRO_UUID")).SetAsString(QString());
                lista->Post();
            }
            lista->Next();
        }
        for (TCaseForm* c : std::initializer_list<TCaseForm*>{&CasePessoa(), &CaseProduto(), &CaseProdutoGTIN(),
                                                              &CaseProdutoCompra()})
            if (c->DataObject() && c->DataObject()->Editing()) c->DataObject()->Cancel();
        throw;
    }
    lista->GotoBookmark(marca);
}

void TfrProdutoCompraImporta::ImportaFornecedor()
{
    if (FornecedorExiste) return;
    const doda::TNFe& nota = Nota();
    const doda::TEmit& e = *nota.emit;
    const doda::TenderEmit& end = *e.enderEmit;
    TCasePessoa& pessoa = CasePessoa();
    pessoa.Start();
    pessoa.OpenDataset(QStringLiteral("WHERE 1 = 0"));
    if (!pessoa.DataObject()->Append()) throw platform::Exception(QStringLiteral("O fornecedor não pôde ser incluído!"));
    pessoa.SetDefaultValues();
    auto texto = [&](const char* campo, const QString& valor) {
        if (pessoa.FieldByName(QString::fromLatin1(campo))) pessoa.SetValueStr(QString::fromLatin1(campo), valor);
    };
    texto("PES_NOME", e.xFant.trimmed().isEmpty() ? e.xNome : e.xFant);
    texto("PES_RAZAO", e.xNome);
    texto("PES_ENDLOG", end.xLgr);
    texto("PES_ENDNUM", end.nro);
    texto("PES_ENDCOM", end.xCpl);
    texto("PES_ENDBAI", end.xBairro);
    texto("PES_ENDMUN", end.xMun);
    texto("PES_ENDUF", end.UF);
    texto("PES_ENDPAIS", end.xPais);
    texto("PES_ENDMUNCOD", QString::number(end.cMun));
    texto("PES_ENDPAISCOD", QString::number(end.cPais));
    texto("PES_ENDCEP", QString::number(end.CEP).rightJustified(8, u'0'));
    QString fone;
    for (const QChar c : end.fone)
        if (c >= u'0' && c <= u'9') fone += c;
    texto("PES_ENDFONE1", fone);
    texto("PES_DOCCPF", e.CNPJCPF);
    texto("PES_TIPO", QStringLiteral("itemFornecedor"));
    pessoa.SetDefaultValues();
    pessoa.DataObject()->Post();
}

void TfrProdutoCompraImporta::ImportaProdutos()
{
    platform::data::TDataSet* lista = ListaImporta.Dataset();
    TCaseProduto& produto = CaseProduto();
    produto.Start();
    TCaseProdutoGTIN& gtin = CaseProdutoGTIN();
    gtin.Start();
    const bool loteAnterior = produto.DataObject()->SetBatch(true);
    struct Volta {
        TCaseProduto& p;
        bool anterior;
        ~Volta() { p.DataObject()->SetBatch(anterior); }
    } volta{produto, loteAnterior};
    lista->First();
    while (!lista->Eof()) {
        const bool encontrado = lista->FieldByName(QStringLiteral("STATUS")).AsString() == kEncontrado;
        QString chave = lista->FieldByName(QStringLiteral("PRO_UUID")).AsString();
        if (encontrado) {
            produto.OpenDataset(QStringLiteral("WHERE PRODUTO.PRO_UUID = ") + DBQuotedStr(chave));
            if (Opcoes.OptAtualizaCampos && !produto.DataObject()->Edit())
                throw platform::Exception(QStringLiteral("O produto não pôde ser alterado!"));
        } else {
            chave = NovaChave(QStringLiteral("PRODUTO"), QStringLiteral("PRO_UUID"));
            produto.OpenDataset(QStringLiteral("WHERE PRODUTO.PRO_UUID = ") + DBQuotedStr(chave));
            if (!produto.DataObject()->Append())
                throw platform::Exception(QStringLiteral("O produto não pôde ser incluído!"));
        }
        const QString codigo = lista->FieldByName(QStringLiteral("PRO_GTIN")).AsString();
        if (!encontrado || Opcoes.OptAtualizaCampos) {
            if (!encontrado) produto.SetDefaultValues();
            if (!codigo.trimmed().isEmpty() && produto.GetValueStr(QStringLiteral("PRO_CODBARRAS")).trimmed().isEmpty())
                produto.SetValueStr(QStringLiteral("PRO_CODBARRAS"), codigo);
            if (!encontrado) produto.SetDefaultValues();
            produto.SetValueStr(QStringLiteral("PRO_FIS_NCM"), lista->FieldByName(QStringLiteral("PRO_NCM")).AsString());
            produto.SetValueStr(QStringLiteral("PRO_FIS_EXTIPI"), lista->FieldByName(QStringLiteral("PRO_EXTIPI")).AsString());
            produto.SetValueStr(QStringLiteral("PRO_FIS_CEST"), lista->FieldByName(QStringLiteral("PRO_CEST")).AsString());
            if (!encontrado) produto.SetValueStr(QStringLiteral("PRO_UUID"), chave);
            produto.SetValueStr(QStringLiteral("PRO_DESCRICAO"), lista->FieldByName(QStringLiteral("PRO_DESCRICAO")).AsString());
            produto.SetValueStr(QStringLiteral("PRO_UNIDADE"), lista->FieldByName(QStringLiteral("PRO_UNIDADE")).AsString());
            produto.SetValueStr(QStringLiteral("PRO_CODFORNECEDOR"), codigo);
            produto.SetValueFloat(QStringLiteral("PRO_EST_LOTE"), lista->FieldByName(QStringLiteral("PRO_QTDELOTE")).AsFloat());
            produto.SetDefaultValues();
            produto.DataObject()->Post();
        }
        if (!codigo.trimmed().isEmpty()) {
            gtin.OpenDataset(QStringLiteral("WHERE PRODUTOGTIN.PRO_UUID = ") + DBQuotedStr(chave) +
                             QStringLiteral(" AND PRG_GTINCOM = ") + DBQuotedStr(codigo));
            if (gtin.DataObject()->ReadDataset()->IsEmpty()) {
                if (!gtin.DataObject()->Append())
                    throw platform::Exception(QStringLiteral("O código de barras não pôde ser incluído!"));
                gtin.SetDefaultValues();
                gtin.SetValueStr(QStringLiteral("PRO_UUID"), chave);
                gtin.SetValueStr(QStringLiteral("PRG_GTINCOM"), codigo);
                gtin.SetValueStr(QStringLiteral("PRG_GTINTRIB"), codigo);
                const QString unidade = lista->FieldByName(QStringLiteral("PRO_UNIDADE")).AsString();
                gtin.SetValueStr(QStringLiteral("PRG_UNIDADECOM"), unidade);
                gtin.SetValueStr(QStringLiteral("PRG_UNIDADETRIB"), unidade);
                gtin.SetDefaultValues();
                gtin.DataObject()->Post();
            }
        }
        if (!encontrado) {
            lista->Edit();
            lista->FieldByName(QStringLiteral("PRO_UUID")).SetAsString(chave);
            lista->Post();
        }
        lista->Next();
    }
}

void TfrProdutoCompraImporta::ImportaCompra()
{
    if (ImportaSoCadastro) return;
    const doda::TNFe& nota = Nota();
    platform::data::TDataSet* lista = ListaImporta.Dataset();
    TCaseProdutoCompra& compra = CaseProdutoCompra();
    compra.Start();
    CompraUUID = NovaChave(QStringLiteral("PRODUTOCOMPRA"), QStringLiteral("PCO_UUID"));
    compra.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = ") + DBQuotedStr(CompraUUID));
    if (!compra.DataObject()->Append()) throw platform::Exception(QStringLiteral("A compra não pôde ser incluída!"));
    compra.SetDefaultValues();
    TCasePessoa& pessoa = CasePessoa();
    const QString fornecedor =
        FornecedorExiste ? DBGetValueString(FManager->DBManager(),
                                            QStringLiteral("SELECT FIRST 1 PES_UUID FROM PESSOA WHERE PES_DOCCPF = ") +
                                                DBQuotedStr(nota.emit->CNPJCPF))
                         : pessoa.GetValueStr(QStringLiteral("PES_UUID"));
    compra.SetValueStr(QStringLiteral("PCO_UUID"), CompraUUID);
    compra.SetValueDT(QStringLiteral("PCO_DATA"), QDateTime(nota.ide->dEmi.date(), QTime()));
    compra.SetValueDT(QStringLiteral("PCO_HORA"), QDateTime(QDate(1899, 12, 30), nota.ide->dEmi.time()));
    compra.SetValueStr(QStringLiteral("PES_UUID"), fornecedor);
    const QString funcionario = PessoaServices().LoggedEmployeeKey ? PessoaServices().LoggedEmployeeKey() : QString();
    if (!funcionario.isEmpty()) compra.SetValueStr(QStringLiteral("FUN_UUID"), funcionario);
    compra.SetValueStr(QStringLiteral("FOR_UUID"), FormaPagaUUID);
    compra.SetValueInteger(QStringLiteral("PCO_NFE_NUMERO"), nota.ide->nNF);
    compra.SetValueStr(QStringLiteral("PCO_NFE_CHAVE"), nota.infNFe->Id.mid(3));
    compra.SetValueStr(QStringLiteral("PCO_NFE_XML"), FNFe->Documentos->GetItem(0)->XMLOriginal);
    if (!Opcoes.OptFreteAcrescimo) compra.SetValueFloat(QStringLiteral("PCO_FRETE"), nota.total->ICMSTot->vFrete.toDouble());
    compra.SetDefaultValues();
    compra.DataObject()->Post();

    TCaseProdutoCompraItem& itens = *compra.CaseItens;
    itens.Start();
    itens.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRAITEM.PCO_UUID = ") + DBQuotedStr(CompraUUID));
    const bool loteAnterior = itens.DataObject()->SetBatch(true);
    struct Volta {
        TCaseProdutoCompraItem& i;
        bool anterior;
        ~Volta() { i.DataObject()->SetBatch(anterior); }
    } volta{itens, loteAnterior};
    auto moeda = [lista](const char* c) {
        platform::data::TField& f = lista->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? 0.0 : f.AsCurrency().toDouble();
    };
    lista->First();
    while (!lista->Eof()) {
        if (!itens.DataObject()->Append()) throw platform::Exception(QStringLiteral("O item não pôde ser incluído!"));
        itens.SetDefaultValues();
        itens.SetValueStr(QStringLiteral("PCO_UUID"), CompraUUID);
        itens.SetValueStr(QStringLiteral("PRO_UUID"), lista->FieldByName(QStringLiteral("PRO_UUID")).AsString());
        itens.SetValueFloat(QStringLiteral("PCI_QTDELOTE"), lista->FieldByName(QStringLiteral("IMP_QTDE_ORIGINAL")).AsFloat());
        itens.SetValueFloat(QStringLiteral("PCI_VALORLOTE"), moeda("IMP_VALOR_ORIGINAL"));
        itens.SetValueFloat(QStringLiteral("PCI_QTDE"), lista->FieldByName(QStringLiteral("IMP_QTDE")).AsFloat());
        itens.SetValueFloat(QStringLiteral("PCI_VALOR"), moeda("IMP_VALOR"));
        itens.SetValueFloat(QStringLiteral("PCI_DESCONTO"), moeda("IMP_DESCONTO"));
        itens.SetValueFloat(QStringLiteral("PCI_ACRESCIMO"), moeda("IMP_ACRESCIMO"));
        itens.SetValueFloat(QStringLiteral("PCI_FIS_ICMSVICMSSUBSTITUTO"), moeda("IMP_FIS_ICMSVICMSSUBSTITUTO_TOTAL"));
        itens.SetValueFloat(QStringLiteral("PCI_FIS_ICMSVBCSTRET"), moeda("IMP_FIS_ICMSVBCSTRET"));
        itens.SetValueFloat(QStringLiteral("PCI_FIS_ICMSVICMSSTRET"), moeda("IMP_FIS_ICMSVICMSSTRET"));
        itens.SetValueStr(QStringLiteral("PCI_SERIAL"), lista->FieldByName(QStringLiteral("IMP_SERIAL")).AsString());
        itens.DataObject()->Post();
        lista->Next();
    }
    compra.OpenDataset(QStringLiteral("WHERE PRODUTOCOMPRA.PCO_UUID = ") + DBQuotedStr(CompraUUID));
    TCaseProdutoCompraItem::AjustaValorTotal(compra, CompraUUID);
}

bool ImportarCompraXML(const QString& arquivo)
{
    return traced(false, [&] {
        TFormImportaCompraXML dialogo;
        dialogo.FileName = arquivo;
        if (!dialogo.Execute()) return false;
        if (!QFileInfo::exists(dialogo.XMLFileName)) return false;
        TfrProdutoCompraImporta tela;
        tela.XMLFileName = dialogo.XMLFileName;
        tela.Opcoes = dialogo.Opcoes;
        return tela.Execute() == mrOk;
    });
}

} // namespace ordavo
