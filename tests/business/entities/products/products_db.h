#pragma once
// The product cases on an embedded database made from the installed structure: companies, the
// settings table, the product tables with their stock triggers and procedures, the approximate-tax
// table, and the two sale tables the sale check reads (as the sales module will install them).
#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoAcerto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/structure_db.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "core/libAjustes.h"
#include "core/libDBManager.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DataSet.h"

#include <QFile>
#include <QRegularExpression>
#include <map>
#include "support/test_paths.h"

namespace casetest {

class ProductsDbTest : public StructureDbTest {
protected:
    void SetUp() override
    {
        StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_sistema.sql", "tb_ajuste.sql", "tb_empresa.sql", "tb_usuario.sql",
                                           "tb_produto.sql", "tb_produtogtin.sql", "tb_produtoempresa.sql",
                                           "tb_produtopromo.sql", "tb_produtolote.sql", "tb_produtoacerto.sql",
                                           "tb_produtoestoque.sql", "tb_produtotoquecateg.sql", "tb_ibpt.sql", "tb_produtomateriaprima.sql",
                                           "tb_produtocompra.sql", "tb_produtocompraitem.sql", "tb_produtokit.sql",
                                           "tb_produtoproduzido.sql", "tb_produtoprodprogramada.sql",
                                           "tr_produtoestoque_saldo.sql", "tr_produtoacerto_estoque.sql",
                                           "sp_produtocusto.sql", "sp_produtocustocascade.sql",
                                           "sp_produto_vendasmes.sql", "sp_produtoapuraperiodo.sql",
                                           "sp_produtoestoquecategoria.sql"}));
        // the indexes of the structure script
        for (const QString& line : InstalledSql(QStringLiteral("database.txt")).split(QRegularExpression("\r?\n")))
            if (line.startsWith(QLatin1String("INDEX;SQL;CREATE;"))) Exec(line.section(u';', 3));
        Exec(QStringLiteral("CREATE TABLE VENDA (VEN_UUID VARCHAR(36) NOT NULL PRIMARY KEY, VEN_STATUS VARCHAR(50), "
                            "EMP_UUID VARCHAR(36))"));
        Exec(QStringLiteral("CREATE TABLE VENDAITEM (VEI_UUID VARCHAR(36) NOT NULL PRIMARY KEY, VEN_UUID "
                            "VARCHAR(36), PRO_UUID VARCHAR(36), VEI_QTDE DOUBLE PRECISION)"));
        ASSERT_NO_FATAL_FAILURE(Installed({"produto.xml", "produtogtin.xml", "produtoempresa.xml", "produtopromo.xml",
                                           "produtolote.xml", "produtoacerto.xml", "produtotoquecateg.xml",
                                           "empresa.xml", "ibpt.xml"}));
        // the settings' definitions (their hints name the setting's code)
        const QString ajustes = ordavo::FileDirConfigura() + QStringLiteral("ajustes.xml");
        QFile::remove(ajustes);
        ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Configura/ajustes.xml"), ajustes));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_REGIME, EMP_ENDUF, EMP_ATIVO, "
                            "EMP_COMPARTILHA) VALUES ('IDDEFAULT', 'MATRIZ', 'crtRegimeNormal', 'SP', 1, 'itemTotal')"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_REGIME, EMP_ENDUF, EMP_ATIVO, "
                            "EMP_COMPARTILHA) VALUES ('FILIAL', 'FILIAL', 'crtSimplesNacional', 'RJ', 1, "
                            "'itemTotal')"));
        ordavo::SetDBMainManager(db.Manager.get());
        Restart();
        ordavo::Ajustes().Reset();
        ordavo::Ajustes().Start();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        ordavo::SetEmpresaServices(empresa);
        produto = std::make_unique<ordavo::TCaseProduto>(&manager);
        produto->Start();
        ASSERT_NE(produto->DataObject(), nullptr);
    }
    void TearDown() override
    {
        produto.reset();
        ordavo::ResetProdutoServices();
        ordavo::Ajustes().Reset();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QString(); };
        ordavo::SetEmpresaServices(empresa);
        ordavo::SetDBMainManager(nullptr);
        Restart();
        StructureDbTest::TearDown();
    }

    // The program-wide cases these tests reach start again on the current main manager; the
    // product module's ones also drop their definitions, so that the other modules' tests (whose
    // databases have no product tables) do not find their look-ups among the live cases.
    static void Restart()
    {
        for (ordavo::TCaseForm* c : std::initializer_list<ordavo::TCaseForm*>{
                 &ordavo::CaseEmpresa(), &ordavo::CaseIbpt(), &ordavo::CaseProdutoGTIN(), &ordavo::CaseProdutoAcerto()}) {
            c->SetDataObject(nullptr);
            c->Started = false;
            if (c == &ordavo::CaseEmpresa()) continue;
            c->Fields.clear();
            c->Actions.clear();
            c->Reports.clear();
            c->Searches.clear();
            c->Subdetails.clear();
            c->Deletes.clear();
            c->GridColors.clear();
            c->KeyFieldCache = nullptr;
            c->Loaded = false;
        }
    }
    // A product row written directly: an active product of the default company with the given
    // columns (numbers written as given).
    QString AddProduto(const QString& codigo, const QString& descricao, std::map<QString, QString> columns = {})
    {
        static int n = 0;
        const QString key = QStringLiteral("00000000-0000-0000-0001-%1").arg(++n, 12, 10, QLatin1Char('0'));
        columns.try_emplace(QStringLiteral("PRO_ATIVO"), QStringLiteral("1"));
        columns.try_emplace(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
        columns.try_emplace(QStringLiteral("PRO_TIPO"), QStringLiteral("itemRevenda"));
        QStringList names{QStringLiteral("PRO_UUID"), QStringLiteral("PRO_CODBARRAS"), QStringLiteral("PRO_DESCRICAO")};
        QStringList values{ordavo::DBQuotedStr(key), ordavo::DBQuotedStr(codigo), ordavo::DBQuotedStr(descricao)};
        for (const auto& [c, v] : columns) {
            names << c;
            values << ordavo::DBQuotedStr(v);
        }
        Exec(QStringLiteral("INSERT INTO PRODUTO (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
             values.join(QStringLiteral(", ")) + QLatin1Char(')'));
        return key;
    }
    void Open(const QString& key)
    {
        produto->OpenDataset(QStringLiteral("WHERE PRODUTO.PRO_UUID = ") + ordavo::DBQuotedStr(key));
    }
    // A new record with the definition's defaults and the given values.
    void NewRecord(const std::map<QString, QString>& values)
    {
        produto->OpenDataset(QStringLiteral("WHERE 1 = 0"));
        ASSERT_TRUE(produto->DataObject()->Append());
        produto->SetDefaultValues();
        for (const auto& [field, value] : values) produto->SetValueStr(field, value);
    }
    // Saves; false when a rule refused (silent abort).
    bool Save()
    {
        try {
            return produto->ExecuteSave();
        } catch (const platform::EAbort&) {
            produto->DataObject()->Cancel();
            return false;
        }
    }
    QString LastDialog()
    {
        const QStringList shown = Dialogs();
        return shown.isEmpty() ? QString() : shown.last();
    }
    double Number(const QString& sql) { return manager.GetValueNumber(sql); }

    std::unique_ptr<ordavo::TCaseProduto> produto;
};

} // namespace casetest
