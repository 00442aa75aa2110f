#pragma once
// The counter window on an embedded database with an open till shift of the logged employee,
// default comanda 12, two products (REFRI 2L 9,90 code "789", PIZZA 27,50 code "555"), no
// printing after a sale, and helpers to ring up, open the closing window and read its summary.
#include "business/entities/sales/pdv_db.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/sales/uniDataVendaCusto.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaImagem.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/entities/sales/uniDataVendaItemSub.h"
#include "business/entities/sales/uniDataVendaPeso.h"
#include "business/screens/pos/formPDV.h"
#include "business/screens/pos/formPDVFechaVenda.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/uniSegmentos.h"
#include "platform/data/DataSet.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace casetest {
namespace pdvtela {

// the fixture's own names only: nothing here reaches the files that include it
using namespace ordavo;

// The counter on its database: the logged employee's open shift, default comanda 12.
class PDVTelaBase : public casetest::PDVDbTest {
protected:
    void SetUp() override
    {
        casetest::PDVDbTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_produtotoquecateg.sql"}));
        SetDBMainManager(db.Manager.get());
        seg_setatual(TGestaoSegmento::gsComercio);
        SetTrataEvento([](TCaseForm& sender, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
            if (code == TCaseEventCode::cevDefaultValues && phase == cepAfter && sender.FieldByName(QStringLiteral("EMP_UUID")) &&
                sender.GetValueStr(QStringLiteral("EMP_UUID")).isEmpty())
                sender.SetValueStr(QStringLiteral("EMP_UUID"), QStringLiteral("IDDEFAULT"));
            return false;
        });
        Settings(QStringLiteral("cfgPDVAutoCancelaComanda"), QStringLiteral("0"));
        Settings(QStringLiteral("cfgPDVObrigatorio"), QStringLiteral("itemSempre"));
        palavra = QStringLiteral("PDV");
        turno = AddPDV(QStringLiteral("F1"), 0);
        Exec(QStringLiteral("UPDATE PDV SET PDV_COMANDA = 12 WHERE PDV_UUID = ") + DBQuotedStr(turno));
        Login();
        ResetSubcases();
        TPDVTelaServices s;
        s.InternetProbe = [](const QString&) { return true; };
        SetPDVTelaServices(s);
    }
    void TearDown() override
    {
        tela.reset();
        ResetPDVTelaServices();
        ResetSubcases();
        casetest::PDVDbTest::TearDown();
    }
    static void ResetSubcases()
    {
        TCaseVenda& v = CaseVenda();
        ResetCases({v.VendaItem.get(), v.VendaItem->VendaItemSub.get(), v.VendaForma.get(), v.VendaPeso.get(),
                    v.VendaCusto.get(), v.VendaImagem.get(), v.Pessoa.get(), v.Funcionario.get(), v.Empresa.get(),
                    &CaseProduto(), &CaseProdutoGTIN(), &CaseFormaPaga()});
    }
    void Settings(const QString& key, const QString& value)
    {
        Setting(key, value);
        Ajustes().Reset();
        Ajustes().Start();
    }
    void Abre()
    {
        IniSaveBool(QStringLiteral("pdv.ini"), QStringLiteral("pdv"), QStringLiteral("pedecomanda"), false);
        tela = std::make_unique<TfrPDV>();
        tela->resize(1280, 800);
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        QApplication::processEvents();
    }
    void Digita(const QString& texto)
    {
        tela->edCodigo->setFocus();
        QTest::keyClicks(tela->edCodigo, texto);
        QTest::keyClick(tela->edCodigo, Qt::Key_Return);
    }
    std::unique_ptr<TfrPDV> tela;
    QString turno;
};

// The closing and operations tests: the kit and note tables, errors shown as dialogs, no drawer
// and no printing after a sale, and two products.
class PDVTelaTest : public PDVTelaBase {
protected:
    void SetUp() override
    {
        PDVTelaBase::SetUp();
        ASSERT_NO_FATAL_FAILURE(Structure({"tb_produtokit.sql", "tb_nfe.sql"}));
        // an error reported by a routine is a dialog the test sees
        DialogInstallErrorSink();
        TVendaServices v = VendaServices();
        v.AcionarGaveta = [](bool) {};
        v.ImprimeTudo = [](TCaseVenda&) {};
        SetVendaServices(v);
        refri = AddProduto(QStringLiteral("REFRI 2L"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("789")},
                                                       {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")},
                                                       {QStringLiteral("PRO_VAL_VENDA1"), QStringLiteral("9.90")}});
        pizza = AddProduto(QStringLiteral("PIZZA"), {{QStringLiteral("PRO_CODBARRAS"), QStringLiteral("555")},
                                                    {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")},
                                                    {QStringLiteral("PRO_VAL_VENDA1"), QStringLiteral("27.50")}});
        CaseFormaPaga().Start();
    }
    void TearDown() override
    {
        SetTraceErrorDialog({});
        PDVTelaBase::TearDown();
    }
    // The comanda on screen with a total of 37,40 (9,90 + 27,50).
    void DuasLinhas()
    {
        Digita(QStringLiteral("789"));
        Digita(QStringLiteral("555"));
    }
    // The closing window shown (not modally) over the sale case as it stands.
    std::unique_ptr<TfrPDVFechaVenda> Fecha()
    {
        auto f = std::make_unique<TfrPDVFechaVenda>();
        f->show();
        QApplication::processEvents();
        return f;
    }
    // The summary as "caption=amount" lines.
    static QStringList Resumo(TfrPDVFechaVenda& f)
    {
        QStringList r;
        platform::data::TDataSet* ds = f.Resumo.Dataset();
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(QStringLiteral("TOT_TEXTO")).AsString() + u'=' +
                     ds->FieldByName(QStringLiteral("TOT_VALOR")).AsString();
        return r;
    }
    QString Venda() { return CaseVenda().GetValueStr(QStringLiteral("VEN_UUID")); }
    int Pagamentos() { return Count(QStringLiteral("SELECT COUNT(*) FROM VENDAFORMA WHERE VEN_UUID = ") + DBQuotedStr(Venda())); }

    // The button of that name in a window of buttons.
    static void Escolhe(const char* botao)
    {
        DialogTestAnswer([botao](TOvForm& f) {
            for (const auto& b : f.Buttons)
                if (b->Name == QLatin1String(botao)) return int(b->Result);
            return mrCancel;
        });
    }
    void Novo()
    {
        DialogTestEnd();
        DialogTestBegin();
    }


    QString refri, pizza;
};

} // namespace pdvtela

using pdvtela::PDVTelaBase;
using pdvtela::PDVTelaTest;

} // namespace casetest
