// The list actions of the product case (see uniDataProduto.h).
#include "business/entities/products/uniDataProduto.h"

#include "business/entities/products/uniDataProdutoAcerto.h"
#include "business/entities/products/uniDataProdutoCompra.h"
#include "business/entities/products/uniDataProdutoProducao.h"
#include "case/libCaseItems.h"
#include "business/entities/products/uniDataProdutoLote.h"
#include "business/entities/products/uniDataProdutoPromo.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/screens/dialogs/formSelecionaProduto.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace ordavo {

using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// A stock file lists products, one a line: far below this.
constexpr qint64 kMaxArquivoEstoque = 32 * 1024 * 1024;

platform::data::TDataSet* Rows(TCaseForm& c)
{
    return c.DataObject() ? c.DataObject()->ReadDataset() : nullptr;
}

bool Ativo(TCaseForm& c)
{
    platform::data::TDataSet* r = Rows(c);
    return r && r->Active();
}

void SetDefault(TCaseForm& c, const QString& field, const QString& value)
{
    if (TCaseField* f = c.FieldByName(field)) f->DEFAULTVALUE = value;
}

// A number as an SQL literal: "." as decimal separator, no thousands separator.
QString SqlNumber(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

void TCaseProduto::AcaoDuplicado()
{
    traced([&] {
        DialogWarning(QStringLiteral("O sistema fará uma consulta mostrando só os produtos com o campo código de barras "
                                     "duplicado logo após clicar em OK nesta mensagem. Não serão considerados os "
                                     "códigos da aba GTIN."));
        OpenDataset(QStringLiteral("WHERE PRO_CODBARRAS IN (SELECT PRO_CODBARRAS FROM PRODUTO GROUP BY 1 HAVING "
                                   "COUNT(PRO_CODBARRAS) > 1)"));
    });
}

void TCaseProduto::AcaoAcerto()
{
    traced([&] {
        const QString chave = GetKeyValue();
        TCaseProdutoAcerto& acerto = CaseProdutoAcerto();
        acerto.Start();
        if (!chave.isEmpty())
            acerto.OpenDataset(QStringLiteral("WHERE PRODUTOACERTO.PRO_UUID = ") + DBQuotedStr(chave),
                               QStringLiteral("ORDER BY PRA_DATA, PRA_HORA"));
        SetDefault(acerto, QStringLiteral("PRO_UUID"), chave);
        acerto.ExecuteView();
        if (Ativo(*this) && !Rows(*this)->IsEmpty()) DataObject()->RefreshRow();
    });
}

void TCaseProduto::AcaoLote()
{
    traced([&] {
        const QString chave = GetKeyValue();
        TCaseProdutoLote& lote = CaseProdutoLote();
        lote.Start();
        lote.OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(chave));
        SetDefault(lote, QStringLiteral("PRO_UUID"), chave);
        lote.ExecuteView();
    });
}

void TCaseProduto::AcaoPromo()
{
    traced([&] {
        const QString chave = DBQuotedStr(GetKeyValue());
        TCaseProdutoPromo& promo = CaseProdutoPromo();
        promo.Start();
        promo.OpenDataset(QStringLiteral("WHERE PRO_UUID_VENDA = ") + chave + QStringLiteral(" OR PRO_UUID_DESCO = ") +
                          chave);
        SetDefault(promo, QStringLiteral("PRO_UUID_VENDA"), GetKeyValue());
        SetDefault(promo, QStringLiteral("PRO_UUID_DESCO"), GetKeyValue());
        promo.ExecuteView();
    });
}

void TCaseProduto::Reajustar()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum produto selecionado para reajustar, faça uma pesquisa antes!"));
            return;
        }
        if (!TFormReajusteProduto::Execute()) return;
        const int tabela = TFormReajusteProduto::Tabela;
        const QString tipo = TFormReajusteProduto::Tipo;
        const double p = TFormReajusteProduto::Percentual;
        platform::data::TDataSet* rows = Rows(*this);
        rows->First();
        while (!rows->Eof()) {
            if (!DataObject()->Edit()) break;
            for (int n = 1; n <= 5; ++n) {
                if (tabela != 0 && tabela != n) continue;
                const QString campo = QStringLiteral("PRO_VAL_VENDA%1").arg(n);
                if (tipo == QLatin1String("itemLucro"))
                    SetValueFloat(campo, Ajustes()
                                             .GetPreco(GetValueCurrency(QStringLiteral("PRO_VAL_CUSTO")), p)
                                             .toDouble());
                else {
                    const platform::Currency preco(GetValueFloat(campo));
                    SetValueFloat(campo, (preco + preco * platform::Currency(p) / 100).toDouble());
                }
            }
            DataObject()->Post();
            rows->Next();
        }
        DialogInfo(QStringLiteral("Processo concluído!"));
    });
}

void TCaseProduto::AcaoTerminalGertecTC()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum produto selecionado, faça uma pesquisa antes!"));
            return;
        }
        QString arquivo;
        DialogSave(QStringLiteral("Arquivo de Texto|*.txt"), QStringLiteral("*.txt"), QString(), QString(), arquivo);
        if (arquivo.trimmed().isEmpty()) return;
        TCaseProdutoPromo& promo = CaseProdutoPromo();
        QStringList linhas;
        platform::data::TDataSet* rows = Rows(*this);
        rows->First();
        while (!rows->Eof()) {
            const platform::Currency promocional = promo.GetPrecoPromo(
                GetKeyValue(), GetValueCurrency(QStringLiteral("PRO_VAL_VENDA1")));
            linhas << GetValueStr(QStringLiteral("PRO_CODBARRAS")) + QLatin1Char('|') +
                          GetValueStr(QStringLiteral("PRO_DESCRICAO")) + QLatin1Char('|') +
                          GetValueStr(QStringLiteral("PRO_VAL_VENDA1")) + QLatin1Char('|') +
                          promocional.toString() + QLatin1Char('|');
            rows->Next();
        }
        QSaveFile out(arquivo);
        if (!out.open(QIODevice::WriteOnly)) throw platform::Exception(out.errorString());
        out.write((linhas.join(kCRLF) + kCRLF).toUtf8());
        if (!out.commit()) throw platform::Exception(out.errorString());
        DialogInfo(QStringLiteral("Arquivo \"") + arquivo + QStringLiteral("\" gerado com sucesso!"));
    });
}

void TCaseProduto::AcaoImportaEstoque()
{
    traced([&] {
        QString arquivo;
        DialogOpen(QStringLiteral("Arquivo CSV (*.csv)|*.csv"), QStringLiteral("*.csv"), false, arquivo);
        if (arquivo.trimmed().isEmpty() || !QFileInfo::exists(arquivo)) return;
        if (QFileInfo(arquivo).size() > kMaxArquivoEstoque)
            throw platform::Exception(QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" é grande demais!"));
        QStringList linhas = FileRead(arquivo).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
        if (linhas.isEmpty()) {
            DialogError(QStringLiteral("O arquivo está vazio!"));
            return;
        }
        int colUUID = -1, colCodigo = -1, colDescricao = -1, colEstoque = -1;
        const QStringList cabecalho = linhas.first().split(QLatin1Char(';'));
        for (int i = 0; i < cabecalho.size(); ++i) {
            const QString nome = cabecalho.at(i).trimmed().toUpper();
            if (nome == QLatin1String("PRO_UUID")) colUUID = i;
            else if (nome == QLatin1String("PRO_CODBARRAS")) colCodigo = i;
            else if (nome == QLatin1String("PRO_DESCRICAO")) colDescricao = i;
            else if (nome == QLatin1String("PRO_EST_ATUAL")) colEstoque = i;
        }
        if (colEstoque < 0) {
            DialogError(QStringLiteral("O sistema não achou a coluna do estoque (PRO_EST_ATUAL) dentro do arquivo!"));
            return;
        }
        if (colUUID < 0 && colCodigo < 0 && colDescricao < 0) {
            DialogError(QStringLiteral("O sistema não achou nenhuma das colunas que localizam o produto (PRO_UUID, "
                                       "PRO_CODBARRAS ou PRO_DESCRICAO) dentro do arquivo! Ao menos uma delas é "
                                       "necessária para localizar o produto e fazer o acerto."));
            return;
        }
        if (!DialogQuestion(QStringLiteral("Deseja importar o estoque dos produtos?") + kCRLF +
                            QStringLiteral("O sistema fará com que o estoque atual do produto seja o indicado dentro do "
                                           "arquivo, realizando os acertos necessários para isso.")))
            return;
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.Start();
        if (!empresa.DataObject() || !Ativo(empresa) || empresa.GetKeyValue().isEmpty()) empresa.OpenLogged();
        const QString chaveEmpresa = empresa.GetKeyValue();
        platform::data::TDataSet* rows = Rows(*this);
        if (rows) rows->DisableControls();
        TOvFormProgress progress;
        struct Restore {
            platform::data::TDataSet* rows;
            TOvFormProgress& progress;
            ~Restore()
            {
                progress.FinishProgress();
                if (rows) rows->EnableControls();
            }
        } restore{rows, progress};
        progress.StartProgress(QStringLiteral("Importando"), true, int(linhas.size() - 1), false);
        // every adjustment of the file or none: a failure leaves the stock as it was
        const bool own = Manager->StartTransaction();
        try {
            for (int i = 1; i < linhas.size(); ++i) {
                progress.StatusProgress(QStringLiteral("Linha ") + QString::number(i), i);
                const QStringList c = linhas.at(i).split(QLatin1Char(';'));
                QString where;
                if (colUUID >= 0) where = QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(c.value(colUUID));
                else if (colCodigo >= 0) where = QStringLiteral("WHERE PRO_CODBARRAS = ") + DBQuotedStr(c.value(colCodigo));
                else where = QStringLiteral("WHERE PRO_DESCRICAO = ") + DBQuotedStr(c.value(colDescricao));
                // an empty or unreadable cell is skipped; an explicit 0 is a stock to import
                QString celula;
                for (const QChar ch : c.value(colEstoque).trimmed())
                    if (ch.isDigit() || ch == u',' || ch == u'-' || ch == u'.') celula += ch;
                double valor = 0;
                if (celula.isEmpty() || !platform::TryStrToFloat(celula, valor)) continue;
                auto q = Manager->OpenQuery(QStringLiteral("SELECT FIRST 1 PRO_UUID, PRO_EST_ATUAL FROM PRODUTO ") +
                                            where + QStringLiteral(" ORDER BY PRO_DESCRICAO, PRO_UUID"));
                if (!q || q->IsEmpty()) continue;
                const QString produto = q->Fields()[0].AsString();
                const double d = valor - q->Fields()[1].AsFloat();
                Manager->ExecuteSQL(
                    QStringLiteral("INSERT INTO PRODUTOACERTO (PRO_UUID, EMP_UUID, PRA_HISTORICO, PRA_ENTRADA, "
                                   "PRA_SAIDA) VALUES (") +
                    DBQuotedStr(produto) + QStringLiteral(", ") + DBQuotedStr(chaveEmpresa) + QStringLiteral(", ") +
                    DBQuotedStr(QStringLiteral("ESTOQUE IMPORTADO DE ARQUIVO CSV")) + QStringLiteral(", ") +
                    (d > 0 ? QString(SqlNumber(d) + QStringLiteral(", 0)")) : QString(QStringLiteral("0, ") + SqlNumber(-d) + u')')));
            }
            if (own) Manager->Commit();
        } catch (...) {
            if (own) Manager->Rollback();
            throw;
        }
        if (Ativo(*this)) DataObject()->Open();
        DialogInfo(QStringLiteral("Importação concluída!"));
    });
}

void TCaseProduto::AcaoRecontaEstoque()
{
    traced([&] {
        bool selecionado = true;
        if (!DialogInputBool(QStringLiteral("Recontar Estoque"), QStringLiteral("Só produto selecionado (pode demorar caso "
                                                                                  "desmarque)"),
                             true, selecionado))
            return;
        const QString chave = GetKeyValue();
        if (selecionado && chave.isEmpty()) {
            DialogError(QStringLiteral("Para recontar apenas o estoque do produto selecionado é preciso fazer uma "
                                       "pesquisa e selecionar o produto antes!"));
            return;
        }
        if (selecionado &&
            Manager->GetValueNumber(QStringLiteral("SELECT COUNT(PRE_IDEXTERNO) FROM PRODUTOESTOQUE") +
                                    QStringLiteral(" WHERE PRO_UUID = ") + DBQuotedStr(chave) +
                                    QStringLiteral(" AND PRE_TIPO = ") + DBQuotedStr(QStringLiteral("itemConsumo"))) > 0) {
            DialogError(
                QStringLiteral("Processo interrompido!") + kCRLF +
                QStringLiteral("Foi identificada movimentação relativa a consumo deste produto para produção. Caso o "
                               "sistema prossiga forçando uma recontagem do estoque o produto ficará com estoque "
                               "errado, pois esta movimentação é gerada pela produção do produto fabricado, que não "
                               "será recontado. Desta forma, é recomendável que faça a recontagem de todos os produtos "
                               "para que o produto fabricado e sua matéria prima sejam recontados ao mesmo tempo!"));
            return;
        }
        const QString r = selecionado ? QStringLiteral(" WHERE PRO_UUID = ") + DBQuotedStr(chave) : QString();
        struct Comando {
            const char* Tabela;
            const char* Sql;
        };
        const Comando comandos[] = {
            {"PRODUTOESTOQUE", "DELETE FROM PRODUTOESTOQUE"},
            {"PRODUTO", "UPDATE PRODUTO SET PRO_EST_ATUAL = 0"},
            {"PRODUTOEMPRESA", "UPDATE PRODUTOEMPRESA SET PRE_ESTOQUE = 0"},
            {"EMPRESTIMO", "UPDATE EMPRESTIMO SET EMP_UUID = EMP_UUID"},
            {"FROTADESPESAITEM", "UPDATE FROTADESPESAITEM SET FDI_UUID = FDI_UUID"},
            {"LOCAITEM", "UPDATE LOCAITEM SET LOI_UUID = LOI_UUID"},
            {"ORDEMSERVICOITEM", "UPDATE ORDEMSERVICOITEM SET OSI_UUID = OSI_UUID"},
            {"PRODUTOACERTO", "UPDATE PRODUTOACERTO SET PRA_UUID = PRA_UUID"},
            {"PRODUTOCOMPRAITEM", "UPDATE PRODUTOCOMPRAITEM SET PCI_UUID = PCI_UUID"},
            {"PRODUTOPRODUZIDO", "UPDATE PRODUTOPRODUZIDO SET PRP_UUID = PRP_UUID"},
            {"RMA", "UPDATE RMA SET RMA_UUID = RMA_UUID"},
            {"VENDAITEM", "UPDATE VENDAITEM SET VEI_UUID = VEI_UUID"},
        };
        // the twelve statements in one transaction: a failure leaves every stock as it was
        const bool own = Manager->StartTransaction();
        try {
            for (const Comando& c : comandos) {
                // the movements of a module whose table this database does not have yet
                if (Manager->GetValueNumber(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ") +
                                            DBQuotedStr(QString::fromLatin1(c.Tabela))) == 0)
                    continue;
                Manager->ExecuteSQL(QString::fromLatin1(c.Sql) + r);
            }
            if (own) Manager->Commit();
        } catch (...) {
            if (own) Manager->Rollback();
            throw;
        }
        if (Ativo(*this)) DataObject()->Open();
        DialogInfo(QStringLiteral("Recontagem concluída!"));
    });
}

void TCaseProduto::AcaoCompra()
{
    traced([&] {
        TCaseProdutoCompra& compra = CaseProdutoCompra();
        compra.Start();
        compra.CaseProdutoFiltro = this;
        compra.ExecuteView();
        if (Ativo(*this)) DataObject()->Open();
    });
}

namespace {

// After a recipe changed: the product's cost from its raw materials, and the products made of it.
void RecalculaCusto(TCaseProduto& produto, const QString& chave)
{
    produto.Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_PRODUTOCUSTO(") + DBQuotedStr(chave) + u')');
    produto.Manager->ExecuteSQL(QStringLiteral("EXECUTE PROCEDURE SP_PRODUTOCUSTOCASCADE(") + DBQuotedStr(chave) +
                                QStringLiteral(", 1)"));
    if (Ativo(produto) && !Rows(produto)->IsEmpty()) produto.DataObject()->RefreshRow();
}

} // namespace

void TCaseProduto::AcaoComposicao()
{
    traced([&] {
        const QString chave = Ativo(*this) ? GetKeyValue() : QString();
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum produto selecionado para montar a composição, selecione um produto "
                                       "fabricado primeiro!"));
            return;
        }
        if (GetValueStr(QStringLiteral("PRO_TIPO")) != QLatin1String("itemFabricado")) {
            DialogError(QStringLiteral("Somente produto do tipo fabricado pode ter composição!"));
            return;
        }
        TCaseProdutoMateriaPrima& receita = CaseProdutoMateriaPrima();
        receita.Start();
        const QString sql = receita.SQL;
        const QString titulo = receita.FORMNAME;
        const QString relatorio = receita.Reports.empty() ? QString() : receita.Reports.front()->REPORTNAME;
        // the list's title and SQL come back however the list ends
        struct Volta {
            TCaseProdutoMateriaPrima& r;
            QString sql, titulo, relatorio;
            ~Volta()
            {
                r.SQL = sql;
                r.FORMNAME = titulo;
                if (!r.Reports.empty()) r.Reports.front()->REPORTNAME = relatorio;
            }
        } volta{receita, sql, titulo, relatorio};
        receita.FORMNAME = titulo + QStringLiteral(" - ") + GetValueDisplay(QStringLiteral("PRO_DESCRICAO"));
        if (!receita.Reports.empty()) receita.Reports.front()->REPORTNAME = receita.FORMNAME;
        receita.SQL = sql + QStringLiteral(" WHERE PRO_UUID_FABRICADO = ") + DBQuotedStr(chave) +
                      QStringLiteral(" ORDER BY PRO_DESCRICAO");
        receita.OpenDataset();
        SetDefault(receita, QStringLiteral("PRO_UUID_FABRICADO"), chave);
        receita.ExecuteView();
        RecalculaCusto(*this, chave);
    });
}

void TCaseProduto::AcaoProduzir()
{
    traced([&] {
        TCaseProdutoProduzido& producao = CaseProdutoProduzido();
        producao.Start();
        SetDefault(producao, QStringLiteral("PRO_UUID"), QString());
        const QString chave = Ativo(*this) ? GetKeyValue() : QString();
        if (!chave.isEmpty() && GetValueStr(QStringLiteral("PRO_TIPO")) == QLatin1String("itemFabricado")) {
            producao.OpenDataset(QStringLiteral("WHERE PRODUTOPRODUZIDO.PRO_UUID = ") + DBQuotedStr(chave));
            SetDefault(producao, QStringLiteral("PRO_UUID"), chave);
        }
        producao.ExecuteView();
    });
}

} // namespace ordavo
