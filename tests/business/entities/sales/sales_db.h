#pragma once
// The sale and payment-form cases on an embedded database made from the installed structure:
// companies, settings, users, employees and people with the default records of a new database,
// the product tables, the sale tables with their change stamps and procedures, the payment forms
// with the three built-in ones, the slip accounts, and the municipality table beside the program.
#include "business/entities/finance/uniDataBoletoConta.h"
#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/finance/uniDataPagamentoDigital.h"
#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/products/uniDataProdutoAcerto.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/entities/structure_db.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "core/libAjustes.h"
#include "core/libDBManager.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DataSet.h"
#include "ui/libForms.h"

#include <QFile>
#include <QRegularExpression>
#include <map>
#include "support/test_paths.h"

namespace casetest {

class SalesDbTest : public StructureDbTest {
protected:
    void SetUp() override
    {
        StructureDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure(
            {"tb_sistema.sql", "tb_ajuste.sql", "tb_semaforo.sql", "tb_empresa.sql", "tb_usuario.sql", "tb_usuarioacesso.sql", "tb_funcionario.sql", "tb_pessoa.sql",
             "sp_startdatabase.sql", "tb_produto.sql", "tb_produtogtin.sql", "tb_produtoempresa.sql",
             "tb_produtopromo.sql", "tb_ibpt.sql", "tb_boletoconta.sql",
             "tb_formapaga.sql", "tb_venda.sql", "tb_vendaitem.sql", "tb_vendaforma.sql", "tb_vendacusto.sql",
             "tb_vendaitemsub.sql", "tb_vendapeso.sql", "tb_vendaimagem.sql", "tb_pagamentodigital.sql"}));
        // the generator and the indexes as the structure script lists them
        for (const QString& line : InstalledSql(QStringLiteral("database.txt")).split(QRegularExpression("\r?\n")))
            if (line.startsWith(QLatin1String("GENERATOR;SQL;CREATE;"))) Exec(line.section(u';', 3));
        ASSERT_NO_FATAL_FAILURE(Structure({"ix_vei_venda.sql", "ix_vef_venda.sql", "ix_ven_status.sql", "ix_ven_comandaaberta.sql", "ix_prm_desco.sql", "tr_venda_alterada.sql", "tr_vendaitem_seq.sql", "tr_vendaforma_alterada.sql",
                                           "sp_vendapromo.sql", "sp_vendachecapagamento.sql"}));
        ASSERT_NO_FATAL_FAILURE(Installed({"venda.xml", "vendaitem.xml", "vendaforma.xml", "vendacusto.xml",
                                           "vendaitemsub.xml", "vendapeso.xml", "vendaimagem.xml", "formapaga.xml",
                                           "boletoconta.xml", "produto.xml", "produtogtin.xml", "produtoempresa.xml",
                                           "empresa.xml", "pessoa.xml", "funcionario.xml", "ibpt.xml", "pagamentodigital.xml"}));
        const QString ajustes = ordavo::FileDirConfigura() + QStringLiteral("ajustes.xml");
        QFile::remove(ajustes);
        ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Configura/ajustes.xml"), ajustes));
        const QString ibge = root + QStringLiteral("Bin/DODaIBGE.txt");
        QFile::remove(ibge);
        ASSERT_TRUE(QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Bin/DODaIBGE.txt"), ibge));
        Exec(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE('gsComercio', '', '')"));
        ordavo::SetDBMainManager(db.Manager.get());
        Restart();
        ordavo::Ajustes().Reset();
        ordavo::Ajustes().Start();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QStringLiteral("IDDEFAULT"); };
        ordavo::SetEmpresaServices(empresa);
        venda = std::make_unique<ordavo::TCaseVenda>(&manager);
        venda->Start();
        ASSERT_NE(venda->DataObject(), nullptr);
    }
    void TearDown() override
    {
        venda.reset();
        ordavo::ResetVendaServices();
        ordavo::ResetProdutoServices();
        ordavo::ResetPessoaServices();
        ordavo::Ajustes().Reset();
        ordavo::TEmpresaServices empresa;
        empresa.EmpresaLogada = [] { return QString(); };
        ordavo::SetEmpresaServices(empresa);
        ordavo::SetDBMainManager(nullptr);
        Restart();
        StructureDbTest::TearDown();
    }

    // The program-wide cases these tests reach start again on the current main manager, without
    // the definitions of this database.
    static void Restart()
    {
        for (ordavo::TCaseForm* c : std::initializer_list<ordavo::TCaseForm*>{
                 &ordavo::CaseEmpresa(), &ordavo::CaseIbpt(), &ordavo::CaseProdutoGTIN(), &ordavo::CaseProdutoAcerto(),
                 &ordavo::CaseProduto(), &ordavo::CaseFormaPaga(), &ordavo::CaseBoletoConta(),
                 &ordavo::CasePagamentoDigital()}) {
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

    static QString Key(const QString& prefix)
    {
        static int n = 0;
        return prefix + QStringLiteral("-%1").arg(++n, 6, 10, QLatin1Char('0'));
    }
    // An INSERT of the given columns (values quoted; "NULL" stays NULL).
    void Insert(const QString& table, const std::map<QString, QString>& columns)
    {
        QStringList names, values;
        for (const auto& [c, v] : columns) {
            names << c;
            values << (v == QLatin1String("NULL") ? v : ordavo::DBQuotedStr(v));
        }
        Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
             QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    QString AddProduto(const QString& descricao, std::map<QString, QString> columns = {})
    {
        const QString key = Key(QStringLiteral("PRO"));
        columns[QStringLiteral("PRO_UUID")] = key;
        columns.try_emplace(QStringLiteral("PRO_CODBARRAS"), key);
        columns[QStringLiteral("PRO_DESCRICAO")] = descricao;
        columns.try_emplace(QStringLiteral("PRO_ATIVO"), QStringLiteral("1"));
        columns.try_emplace(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
        columns.try_emplace(QStringLiteral("PRO_TIPO"), QStringLiteral("itemRevenda"));
        columns.try_emplace(QStringLiteral("PRO_REG_VENDAFRACIONA"), QStringLiteral("1"));
        Insert(QStringLiteral("PRODUTO"), columns);
        return key;
    }
    // A sale row written directly, then opened in the case.
    QString AddVenda(std::map<QString, QString> columns = {})
    {
        const QString key = Key(QStringLiteral("VEN"));
        columns[QStringLiteral("VEN_UUID")] = key;
        columns.try_emplace(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
        columns.try_emplace(QStringLiteral("PES_UUID"), QStringLiteral("IDDEFAULT"));
        columns.try_emplace(QStringLiteral("VEN_STATUS"), QStringLiteral("itemComanda"));
        Insert(QStringLiteral("VENDA"), columns);
        Open(key);
        return key;
    }
    QString AddItem(const QString& vendaKey, const QString& produto, double qtde, double valor,
                    std::map<QString, QString> columns = {})
    {
        const QString key = Key(QStringLiteral("VEI"));
        columns[QStringLiteral("VEI_UUID")] = key;
        columns[QStringLiteral("VEN_UUID")] = vendaKey;
        columns[QStringLiteral("PRO_UUID")] = produto;
        columns[QStringLiteral("VEI_QTDE")] = QString::number(qtde, 'f', 6);
        columns[QStringLiteral("VEI_VALOR")] = QString::number(valor, 'f', 4);
        Insert(QStringLiteral("VENDAITEM"), columns);
        return key;
    }
    QString AddForma(const QString& nome, std::map<QString, QString> columns = {})
    {
        const QString key = Key(QStringLiteral("FOR"));
        columns[QStringLiteral("FOR_UUID")] = key;
        columns[QStringLiteral("FOR_NOME")] = nome;
        columns.try_emplace(QStringLiteral("FOR_TIPO"), QStringLiteral("itemNormal"));
        columns.try_emplace(QStringLiteral("FOR_ATIVO"), QStringLiteral("1"));
        Insert(QStringLiteral("FORMAPAGA"), columns);
        return key;
    }
    void AddPagamento(const QString& vendaKey, const QString& forma, double valor, double troco = 0)
    {
        Insert(QStringLiteral("VENDAFORMA"), {{QStringLiteral("VEF_UUID"), Key(QStringLiteral("VEF"))},
                                              {QStringLiteral("VEN_UUID"), vendaKey},
                                              {QStringLiteral("FOR_UUID"), forma},
                                              {QStringLiteral("VEF_VALOR"), QString::number(valor, 'f', 4)},
                                              {QStringLiteral("VEF_TROCO"), QString::number(troco, 'f', 4)}});
    }
    void Open(const QString& key)
    {
        venda->OpenDataset(QStringLiteral("WHERE VENDA.VEN_UUID = ") + ordavo::DBQuotedStr(key));
    }
    // Saves the sale in edit; false when a rule refused (silent abort).
    static bool Save(ordavo::TCaseForm& caso)
    {
        try {
            return caso.ExecuteSave();
        } catch (const platform::EAbort&) {
            caso.DataObject()->Cancel();
            return false;
        }
    }
    double Number(const QString& sql) { return manager.GetValueNumber(sql); }
    QString LastDialog()
    {
        const QStringList shown = Dialogs();
        return shown.isEmpty() ? QString() : shown.last();
    }

    std::unique_ptr<ordavo::TCaseVenda> venda;
};

} // namespace casetest
