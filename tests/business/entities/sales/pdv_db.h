#pragma once
// The till shifts on the sales database: the shift, totals, drawer, cancellation, log and block
// tables with their triggers and procedures, the login row of the connection, the semaphore
// table, their screen definitions, an employee and a user logged in, and a second station (a
// second connection to the same file).
#include "business/entities/sales/sales_db.h"

#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataComandaBloqueio.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataPDVCancela.h"
#include "business/entities/sales/uniDataPDVGaveta.h"
#include "business/entities/sales/uniDataPDVLog.h"
#include "business/entities/sales/uniDataPDVTotal.h"
#include "business/reports/libReport.h"
#include "core/libinifile.h"
#include "platform/data/FbSQLConnection.h"

#include <QFile>

namespace casetest {

class PDVDbTest : public SalesDbTest {
protected:
    void SetUp() override
    {
        SalesDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure(
            {"tb_usuariologado.sql", "tb_pdv.sql", "tb_pdvtotal.sql", "tb_pdvgaveta.sql",
             "tb_pdvcancela.sql", "tb_pdvlog.sql", "tb_comandabloqueio.sql", "ix_pdv_aberto.sql", "ix_ven_comanda.sql",
             "tr_pdv_abertura.sql", "tr_pdvlog_sessao.sql", "tr_pdvcancela_sessao.sql", "sp_pdvatualiza.sql",
             "sp_pdvextrato.sql", "sp_pdvvendas.sql", "sp_pdvpagamentofiado.sql"}));
        ASSERT_NO_FATAL_FAILURE(Installed({"pdv.xml", "pdvtotal.xml", "pdvgaveta.xml", "pdvcancela.xml", "pdvlog.xml",
                                           "comandabloqueio.xml", "usuario.xml"}));
        Exec(QStringLiteral("INSERT INTO FUNCIONARIO (FUN_UUID, FUN_NOME, FUN_ATIVO) VALUES ('F1', 'ANA CAIXA', 1)"));
        Exec(QStringLiteral("INSERT INTO FUNCIONARIO (FUN_UUID, FUN_NOME, FUN_ATIVO) VALUES ('F2', 'BRUNO GARCOM', 1)"));
        Exec(QStringLiteral("INSERT INTO USUARIO (USU_UUID, USU_NOME, FUN_UUID) VALUES ('U1', 'ANA', 'F1')"));
        ResetGlobals();
        ordavo::TPDVServices s;
        s.BlockedModule = [](const QString&, bool) { return false; };
        s.LoggedUserKey = [] { return QStringLiteral("U1"); };
        s.LoggedEmployeeKey = [this] { return funcionario; };
        s.LoggedCompanyKey = [] { return QStringLiteral("IDDEFAULT"); };
        s.StartWord = [this] { return palavra; };
        s.Encerrar = [this] { ++encerrado; };
        s.LoginDatabase = [this] { Login(); };
        ordavo::SetPDVServices(s);
        ordavo::TVendaServices v;
        v.LoggedEmployeeKey = [this] { return funcionario; };
        ordavo::SetVendaServices(v);
    }
    void TearDown() override
    {
        ResetGlobals();
        ordavo::ResetPDVServices();
        station2.reset();
        SalesDbTest::TearDown();
    }
    static void ResetGlobals()
    {
        ResetCases({&ordavo::CasePDV(), &ordavo::CasePDVTotal(), &ordavo::CasePDVGaveta(), &ordavo::CasePDVCancela(),
                    &ordavo::CasePDVLog(), &ordavo::CaseComandaBloqueio(), &ordavo::CaseVenda(),
                    &ordavo::CaseFuncionario(), &ordavo::CaseUsuario()});
        ordavo::CasePDV().PDVSubstituido = false;
    }
    // Program-wide cases start again, without definitions, on the current main manager.
    static void ResetCases(std::initializer_list<ordavo::TCaseForm*> casos)
    {
        for (ordavo::TCaseForm* c : casos) {
            if (!c) continue;
            c->SetDataObject(nullptr);
            c->Started = false;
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
    // The connection's login row, naming the employee's open shift (as the data module writes it).
    void Login(const QString& pdv = QStringLiteral("?"))
    {
        Exec(QStringLiteral("DELETE FROM USUARIOLOGADO"));
        QString shift = pdv;
        if (shift == QLatin1String("?"))
            shift = Value(QStringLiteral("SELECT FIRST 1 PDV_UUID FROM PDV WHERE PDV_DATAFECHA IS NULL AND FUN_UUID = ") +
                          ordavo::DBQuotedStr(funcionario));
        Exec(QStringLiteral("INSERT INTO USUARIOLOGADO (USU_UUID, EMP_UUID, FUN_UUID, PDV_UUID) VALUES ('U1', "
                            "'IDDEFAULT', ") +
             ordavo::DBQuotedStr(funcionario) + QStringLiteral(", ") +
             (shift.isEmpty() ? QStringLiteral("NULL") : ordavo::DBQuotedStr(shift)) + u')');
    }
    // A shift of the employee opened `dias` days ago (closed `fechado`).
    QString AddPDV(const QString& fun, int dias, bool fechado = false, int caixa = 1, double troco = 0)
    {
        const QString key = Key(QStringLiteral("PDV"));
        Exec(QStringLiteral("INSERT INTO PDV (PDV_UUID, FUN_UUID, EMP_UUID, PDV_DATAABRE, PDV_HORAABRE, PDV_DATAFECHA, "
                            "PDV_NUMEROCAIXA, PDV_TROCO) VALUES (") +
             ordavo::DBQuotedStr(key) + QStringLiteral(", ") + ordavo::DBQuotedStr(fun) +
             QStringLiteral(", 'IDDEFAULT', CURRENT_DATE - ") + QString::number(dias) + QStringLiteral(", '08:00', ") +
             (fechado ? QStringLiteral("CURRENT_DATE") : QStringLiteral("NULL")) + QStringLiteral(", ") +
             QString::number(caixa) + QStringLiteral(", ") + QString::number(troco, 'f', 4) + u')');
        return key;
    }
    int Count(const QString& sql) { return int(Number(sql)); }
    // A second station: another connection to the same database file.
    platform::data::TFbSQLConnection& Station2()
    {
        if (!station2) {
            station2 = std::make_unique<platform::data::TFbSQLConnection>();
            station2->Settings = db.Connection->Settings;
            station2->Connect();
        }
        return *station2;
    }
    // Receipts go to a file through the receipt printer's settings (plain text, 40 columns).
    QString ReceiptFile()
    {
        const QString file = tmp.filePath(QStringLiteral("cupom.txt"));
        ordavo::IniSaveString(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("printername"), file);
        ordavo::IniSaveString(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("style"),
                              QStringLiteral("csTextDirect"));
        ordavo::IniSaveInteger(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("paperwidth"), 40);
        ordavo::ReportDefaultPageType = ordavo::TOvReportPageType::rptCupom;
        return file;
    }
    static QString ReadFile(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromLatin1(f.readAll());
    }
    QString funcionario = QStringLiteral("F1");
    QString palavra;
    int encerrado = 0;
    std::unique_ptr<platform::data::TFbSQLConnection> station2;
};

} // namespace casetest
