// The company case on an embedded database made from the installed structure script: the record
// road, the standard company, the address validation on save, positioning on the logged company,
// the company-dependent names and the sharing rules of the SQL.
#include "case/case_db.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "core/libtext.h"
#include "business/entities/uniDataEmpresa.h"
#include "platform/base/Exceptions.h"
#include "business/reports/libReport.h"
#include "ui/libDialogs.h"

#include <QFile>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

QString gLogada;
bool gCompartilhaPessoa = false;

const QString kPadrao = QStringLiteral("IDDEFAULT");
const QString kFilial = QStringLiteral("00000000-0000-0000-0000-00000000F11A");

class EmpresaTest : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        casetest::CaseDbTest::SetUp();
        Definition(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/empresa.xml"));
        QFile script(testsupport::SourceDir() + QStringLiteral("/install/SQL/tb_empresa.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        Exec(QString::fromUtf8(script.readAll()).trimmed());
        // the users point at their company: deleting one looks there for linked records
        QFile usuarios(testsupport::SourceDir() + QStringLiteral("/install/SQL/tb_usuario.sql"));
        ASSERT_TRUE(usuarios.open(QIODevice::ReadOnly));
        Exec(QString::fromUtf8(usuarios.readAll()).trimmed());
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_IDINTERNO, "
                            "EMP_DOCCNPJ, EMP_COMPARTILHA, EMP_LINHA1, EMP_LINHA4, EMP_SEGMENTO) VALUES ('IDDEFAULT', 'PADRAO', "
                            "'EMPRESA PADRAO LTDA', 1, 'IDDEFAULT', '11222333000181', 'itemIsolado', 'L1', 'L4', "
                            "'gsVarejo')"));
        Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_DOCCNPJ, "
                            "EMP_COMPARTILHA, EMP_SEGMENTO) VALUES ('") +
             kFilial + QStringLiteral("', 'FILIAL', 'FILIAL LTDA', 1, ' ', 'itemParcial1', 'gsVarejo')"));
        gLogada = kPadrao;
        gCompartilhaPessoa = false;
        TEmpresaServices services;
        services.EmpresaLogada = [] { return gLogada; };
        services.CompartilhaPessoa = [] { return gCompartilhaPessoa; };
        services.CodigoMunicipio = [](const QString& cidade, const QString& uf) {
            return cidade == QLatin1String("SAO PAULO") && uf == QLatin1String("SP") ? 3550308 : 0;
        };
        SetEmpresaServices(services);
        empresa = std::make_unique<TCaseEmpresa>(&manager);
        empresa->Start();
        ASSERT_NE(empresa->DataObject(), nullptr);
    }
    void TearDown() override
    {
        empresa.reset();
        EmpresaLookupRegistry().clear();
        casetest::CaseDbTest::TearDown();
    }
    QStringList Names()
    {
        QStringList names;
        for (auto* d = empresa->DataObject()->ReadDataset(); !d->Eof(); d->Next())
            names << empresa->GetValueStr(QStringLiteral("EMP_FANTASIA"));
        return names;
    }
    // Saves; false when a rule refused (silent abort).
    bool Save()
    {
        try {
            return empresa->ExecuteSave();
        } catch (const platform::EAbort&) {
            return false;
        }
    }
    void SetLevel(const QString& key, const QString& level)
    {
        Exec(QStringLiteral("UPDATE EMPRESA SET EMP_COMPARTILHA = ") + DBQuotedStr(level) +
             QStringLiteral(" WHERE EMP_UUID = ") + DBQuotedStr(key));
        empresa->DataObject()->Close();
    }

    std::unique_ptr<TCaseEmpresa> empresa;
};

TEST_F(EmpresaTest, ListsInsertsEditsDeletesAndKeepsTheStandardCompany)
{
    const QString order = QStringLiteral("ORDER BY EMP_FANTASIA");
    empresa->OpenDataset(QString(), order, 10);
    EXPECT_EQ(Names(), (QStringList{"FILIAL", "PADRAO"}));

    ASSERT_TRUE(empresa->DataObject()->Append());
    empresa->SetValueStr(QStringLiteral("EMP_FANTASIA"), QStringLiteral("BAZAR D'AGUA"));
    empresa->SetValueStr(QStringLiteral("EMP_RAZAO"), QStringLiteral("BAZAR LTDA"));
    empresa->SetValueStr(QStringLiteral("EMP_SEGMENTO"), QStringLiteral("gsVarejo"));
    ASSERT_TRUE(Save());
    const QString bazar = empresa->GetKeyValue();
    EXPECT_EQ(bazar.size(), 36);

    empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(bazar));
    ASSERT_TRUE(empresa->DataObject()->Edit());
    empresa->SetValueStr(QStringLiteral("EMP_LINHA2"), QStringLiteral("nova linha"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_LINHA2 = 'nova linha'")), 1);

    // an ordinary company may be cloned and deleted
    EXPECT_NO_THROW(empresa->DoEvent(TCaseEventCode::cevClone, cepBefore));
    DialogTestAnswer(mrYes);
    ASSERT_TRUE(empresa->ExecuteDelete());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")), 2);

    // the standard company may be neither
    empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = 'IDDEFAULT'"));
    EXPECT_THROW(empresa->DoEvent(TCaseEventCode::cevClone, cepBefore), platform::EAbort);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, "
                                               "não pode ser clonada (para evitar erros)!"));
    DialogTestAnswer(mrYes);
    EXPECT_THROW(empresa->ExecuteDelete(), platform::EAbort);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Esta empresa é utilizada como \"padrão\" pelo sistema e, por isso, "
                                               "não pode ser removida!"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_UUID = 'IDDEFAULT'")), 1);

    // the global hook answering true stops the rules before they run
    SetTrataEvento([](TCaseForm&, const QString&, TCaseEventCode, int, TCaseObject*) { return true; });
    const auto shown = Dialogs().size();
    EXPECT_THROW(empresa->DoEvent(TCaseEventCode::cevClone, cepBefore), platform::EAbort);
    EXPECT_EQ(Dialogs().size(), shown);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(EmpresaTest, SaveValidatesTheAddress)
{
    const QString cidade = QStringLiteral("A cidade e/ou uf informada é inválida, corrija o cadastro para salvar!");
    const QString icms = QStringLiteral("A cidade e/ou uf do fato gerador do ICMS informada é inválida, corrija o "
                                        "cadastro para salvar!");
    const QString pais = QStringLiteral("O país informado é inválido, corrija o cadastro para salvar!");
    struct Case {
        const char* Mun;
        const char* Uf;
        const char* IcmsMun;
        const char* IcmsUf;
        const char* Pais;
        QString Message; // empty: saved
        const char* MunCod;
        const char* IcmsCod;
        const char* PaisCod;
    };
    const Case cases[] = {
        {"", "", "", "", "", {}, "", "", ""},
        {"  ", " ", "", "", "  ", {}, "", "", ""},
        {"", "SP", "", "", "", cidade, "", "", ""},
        {"CAMPINAS", "SP", "", "", "", cidade, "", "", ""},
        {"SAO PAULO", "SP", "", "", "", {}, "3550308", "", ""},
        {"SAO PAULO", "SP", "", "RJ", "", icms, "", "", ""},
        {"", "", "SAO PAULO", "SP", "BRASIL", {}, "", "3550308", "1058"},
        {"SAO PAULO", "SP", "", "", "ATLANTIDA", pais, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3/%4 %5").arg(c.Mun, c.Uf, c.IcmsMun, c.IcmsUf, c.Pais).toStdString());
        empresa->OpenDataset(QStringLiteral("WHERE EMP_UUID = ") + DBQuotedStr(kFilial));
        ASSERT_TRUE(empresa->DataObject()->Edit());
        const auto set = [&](const char* name, const char* value) {
            empresa->SetValueStr(QString::fromLatin1(name), QString::fromUtf8(value));
        };
        set("EMP_ENDMUN", c.Mun);
        set("EMP_ENDUF", c.Uf);
        set("EMP_ICMS_MUN", c.IcmsMun);
        set("EMP_ICMS_UF", c.IcmsUf);
        set("EMP_ENDPAIS", c.Pais);
        set("EMP_ENDMUNCOD", "");
        set("EMP_ICMS_MUNCOD", "");
        set("EMP_ENDPAISCOD", "");
        const auto shown = Dialogs().size();
        const bool saved = Save();
        EXPECT_EQ(saved, c.Message.isEmpty());
        if (!saved) {
            ASSERT_GT(Dialogs().size(), shown);
            EXPECT_EQ(Dialogs().last(), c.Message);
            empresa->DataObject()->Cancel();
            continue;
        }
        auto q = manager.OpenQuery(QStringLiteral("SELECT EMP_ENDMUNCOD, EMP_ICMS_MUNCOD, EMP_ENDPAISCOD FROM EMPRESA "
                                                  "WHERE EMP_UUID = ") + DBQuotedStr(kFilial));
        EXPECT_EQ(q->Fields()[0].AsString(), QString::fromLatin1(c.MunCod));
        EXPECT_EQ(q->Fields()[1].AsString(), QString::fromLatin1(c.IcmsCod));
        EXPECT_EQ(q->Fields()[2].AsString(), QString::fromLatin1(c.PaisCod));
    }
}

TEST_F(EmpresaTest, PositionsOnTheLoggedCompanyOrByCnpj)
{
    empresa->OpenLogged();
    EXPECT_EQ(empresa->GetKeyValue(), kPadrao);
    EXPECT_EQ(empresa->GetCertFileName(), QStringLiteral("cert_11222333000181.ini"));

    empresa->OpenCNPJ(QStringLiteral(" "));
    EXPECT_EQ(empresa->GetKeyValue(), kFilial) << "the CNPJ is compared as written";
    // a CNPJ nobody has, or one written with its marks, falls back to the logged company
    empresa->OpenCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(empresa->GetKeyValue(), kPadrao);
    empresa->OpenCNPJ(QStringLiteral("' OR ''='"));
    EXPECT_EQ(empresa->GetKeyValue(), kPadrao);

    gLogada = kFilial;
    EXPECT_EQ(empresa->GetCertFileName(), QStringLiteral("certificado.ini")) << "a blank CNPJ";
    EXPECT_EQ(empresa->GetKeyValue(), kFilial);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(EmpresaTest, DocumentReportAndPostalCodeButtonReachTheirServices)
{
    QStringList calls;
    TEmpresaServices services;
    services.Documento = [&calls](TCaseForm& caso, const QString& descricao, const QString& chave) {
        calls << caso.ID + u'|' + descricao + u'|' + chave;
    };
    services.ConsultarCep = [&calls](TCaseForm& caso, const QStringList& campos) {
        calls << caso.ID + u'|' + campos.join(u',');
    };
    SetEmpresaServices(services);
    empresa->OpenLogged();
    for (const char* name : {"DOCUMENTO", "RELLISTA"})
        empresa->DoEvent(QString::fromLatin1(name), TCaseEventCode::cevReport, cepBefore, empresa.get());
    empresa->DoEvent(QStringLiteral("DOCUMENTO"), TCaseEventCode::cevReport, cepAfter, empresa.get());
    for (const char* name : {"EMP_ENDLOG", "EMP_ENDCEP"})
        empresa->DoEvent(QString::fromLatin1(name), TCaseEventCode::cevFieldButton, cepBefore, empresa.get());
    EXPECT_EQ(calls, (QStringList{"EMPRESA|da empresa PADRAO|IDDEFAULT",
                                  "EMPRESA|EMP_ENDLOG,EMP_ENDCOM,EMP_ENDBAI,EMP_ENDMUN,EMP_ENDUF,EMP_ENDCEP"}));
    services.Documento = [](TCaseForm&, const QString&, const QString&) {};
    services.ConsultarCep = [](TCaseForm&, const QStringList&) {};
    SetEmpresaServices(services);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(EmpresaTest, ReportHeaderLogoAndAddress)
{
    EXPECT_EQ(empresa->GetLogotipo(), QString()) << "no logo";
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(40, 'x');
    empresa->OpenLogged();
    ASSERT_TRUE(empresa->DataObject()->Edit());
    empresa->SetValueVariant(QStringLiteral("EMP_FOTO"), png);
    empresa->SetValueStr(QStringLiteral("EMP_ENDLOG"), QStringLiteral("RUA A"));
    empresa->SetValueStr(QStringLiteral("EMP_ENDNUM"), QStringLiteral("10"));
    ASSERT_TRUE(Save());

    const QString logo = empresa->GetLogotipo();
    EXPECT_EQ(logo, FileDirTemp() + QStringLiteral("logoreport.png"));
    QFile file(logo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);

    gLogada = kFilial;
    ReportHeaderLine1 = QStringLiteral("old");
    empresa->AdjustReport();
    EXPECT_EQ(ReportHeaderLogo, QString());
    EXPECT_EQ(ReportHeaderLine1, QString());
    gLogada = kPadrao;
    empresa->AdjustReport();
    EXPECT_EQ(ReportHeaderLogo, logo);
    EXPECT_EQ((QStringList{ReportHeaderLine1, ReportHeaderLine2, ReportHeaderLine3, ReportHeaderLine4}),
              (QStringList{"L1", "", "", "L4"}));
    EXPECT_EQ(empresa->GetEnderecoCompleto(),
              TextEndereco("RUA A", "10", QString(), QString(), QString(), QString(), QString()));
    ReportHeaderLogo.clear();
    ReportHeaderLine1.clear();
    ReportHeaderLine4.clear();
}

TEST_F(EmpresaTest, ComboListsOfTheScreen)
{
    const auto lists = [&](const char* name) {
        TCaseField* f = empresa->FieldByName(QString::fromLatin1(name));
        return f ? std::pair{f->LISTITEMS, f->LISTVALUES} : std::pair<QStringList, QStringList>{};
    };
    EXPECT_EQ(lists("EMP_REGIME").second,
              (QStringList{"crtSimplesNacional", "crtSimplesExcessoReceita", "crtRegimeNormal", "crtMEI"}));
    EXPECT_EQ(lists("EMP_REGIME").first.value(2), QStringLiteral("REGIME NORMAL"));
    EXPECT_EQ(lists("EMP_REGIMECTE").second.value(3), QStringLiteral("crtSimplesNacionalMEI"));
    EXPECT_EQ(lists("EMP_REGIMEISS").second.size(), 7);
    const auto especial = lists("EMP_NFSE_REGIMEESPECIAL");
    EXPECT_EQ(especial.second.value(5), QStringLiteral("retISSQNAutonomos"));
    EXPECT_EQ(especial.first.value(5), QStringLiteral("ISSQN AUTÔNOMOS"));
    EXPECT_EQ(especial.first.value(4), QStringLiteral("NOTÁRIO REGISTRADOR"));
    EXPECT_EQ(lists("EMP_NFSE_OPTANTESN").first,
              (QStringList{"NÃO OPTANTE", "OPTANTE MEI", "OPTANTE ME EPP"}));
    EXPECT_EQ(lists("EMP_NFSE_REGAPTRIBSN").second.value(0), QStringLiteral("raFederaisMunicipalpeloSN"));
    EXPECT_EQ(lists("EMP_ENDPAIS").first, QStringList{"BRASIL"});
}

TEST_F(EmpresaTest, MemoryLookupListsActiveCompaniesOfEveryLevel)
{
    Exec(QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_ATIVO, EMP_COMPARTILHA) "
                        "VALUES ('X1', 'ANTIGA', 0, 'itemTotal')"));
    TMemoryLookup* lookup = empresa->CreateMemoryLookup();
    ASSERT_NE(lookup, nullptr);
    QStringList names;
    for (auto* q = lookup->Query(); !q->Eof(); q->Next()) names << q->FieldByName(QStringLiteral("EMP_FANTASIA")).AsString();
    EXPECT_EQ(names, (QStringList{"FILIAL", "PADRAO"}));
    EXPECT_EQ(empresa->GetMemoryLookupUUID(), QString());
    empresa->DestroyMemoryLookup();
    EXPECT_EQ(empresa->GetMemoryLookupUUID(), QString());
}

// ---- sharing

// A case as the sharing rules see it: its ID, table, list SQL and searches.
std::unique_ptr<TCaseForm> Kind(const QString& id, const QString& sql = QString())
{
    auto c = std::make_unique<TCaseForm>();
    c->Started = true;
    c->ID = c->TABLENAME = id;
    c->SQL = c->BaseSQL = sql;
    return c;
}

TEST_F(EmpresaTest, RequiredLevelsAndExtraTerms)
{
    struct Case {
        const char* Id;
        const char* Nivel;
        const char* Extra;
    };
    const Case cases[] = {
        {"PESSOA", "itemParcial1", ""},
        {"FORMAPAGA", "itemParcial1", "OR FOR_IDINTERNO IS NOT NULL"},
        {"FUNCIONARIO", "itemParcial2", "OR FUN_IDINTERNO IS NOT NULL"},
        {"PESSOAEQUIPAMENTO", "itemParcial3", ""},
        {"VENDA", "itemTotal", ""},
        {"PAGAMENTODIGITAL", "itemTotal", ""},
        {"venda", "itemIsolado", ""},
        {"EMPRESA", "itemIsolado", ""},
    };
    for (const Case& c : cases) {
        auto kind = Kind(QString::fromLatin1(c.Id));
        EXPECT_EQ(empresa->GetNivelRequeridoCompartilha(kind.get()), QString::fromLatin1(c.Nivel)) << c.Id;
        EXPECT_EQ(empresa->GetSQLExtraCompartilha(kind.get()), QString::fromLatin1(c.Extra)) << c.Id;
    }
    EXPECT_EQ(empresa->GetNivelRequeridoCompartilha(nullptr), QStringLiteral("itemIsolado"));
    EXPECT_EQ(empresa->GetSQLExtraCompartilha(nullptr), QString());
    gCompartilhaPessoa = true;
    EXPECT_EQ(empresa->GetSQLExtraCompartilha(Kind(QStringLiteral("PESSOA")).get()),
              QStringLiteral("OR PES_IDINTERNO IS NOT NULL"));
}

TEST_F(EmpresaTest, SqlRestrictedToTheLoggedCompanyBelowTheRequiredLevel)
{
    const QString key = DBQuotedStr(kPadrao);
    const QString vendas = QStringLiteral("SELECT * FROM VENDA V WHERE V.VEN_TOTAL > 0 ORDER BY 1");
    const QString pessoas = QStringLiteral("SELECT PESSOA.* FROM PESSOA");
    const QString combined = [&] {
        auto s = DBExtractSQL(vendas);
        s->WhereClause += QStringLiteral(" AND (VENDA.EMP_UUID = ") + key + QStringLiteral(" )");
        return DBCombineSQL(*s);
    }();
    const QString pessoasRestricted = [&] {
        auto s = DBExtractSQL(pessoas);
        s->WhereClause = QStringLiteral(" WHERE (PESSOA.EMP_UUID = ") + key + QStringLiteral(" OR PES_IDINTERNO IS NOT NULL)");
        return DBCombineSQL(*s);
    }();
    struct Case {
        const char* Level; // of the logged company
        QString Sql, Extra;
        const char* Nivel;
        const char* Table;
        QString Expected;
    };
    const Case cases[] = {
        {"itemTotal", vendas, {}, "itemTotal", "VENDA", vendas},
        {"ITEMPARCIAL1", pessoas, {}, "itemParcial1", "PESSOA", pessoas},
        {"itemParcial1", vendas, {}, "itemTotal", "VENDA", combined},
        {"itemParcial1", QString(), {}, "itemTotal", "VENDA", " WHERE (VENDA.EMP_UUID = " + key + " )"},
        {"", pessoas, "OR PES_IDINTERNO IS NOT NULL", "itemParcial1", "X", pessoasRestricted},
        {"ccNenhum", QString(), "OR FUN_IDINTERNO IS NOT NULL", "itemParcial2", "FUNCIONARIO",
         " WHERE (FUNCIONARIO.EMP_UUID = " + key + " OR FUN_IDINTERNO IS NOT NULL)"},
        {"itemParcial3", QString(), {}, "itemIsolado", "NFE", QString()},
        {"itemIsolado", QString(), {}, "itemIsolado", "NFE", QString()},
    };
    for (const Case& c : cases) {
        SetLevel(kPadrao, QString::fromLatin1(c.Level));
        EXPECT_EQ(empresa->GetSQLCompartilha(c.Sql, c.Extra, QString::fromLatin1(c.Nivel), QString::fromLatin1(c.Table)),
                  c.Expected)
            << c.Level << " " << c.Sql.toStdString();
    }
    // the key is quoted as a literal
    gLogada = QStringLiteral("A'B");
    EXPECT_EQ(empresa->GetSQLCompartilha(QString(), QString(), QStringLiteral("itemTotal"), QStringLiteral("NFE")),
              QStringLiteral(" WHERE (NFE.EMP_UUID = 'A''B' )"));

    // PodeVerTudo reads the current record without moving it
    SetLevel(kFilial, QStringLiteral("itemParcial1"));
    gLogada = kFilial;
    empresa->OpenLogged();
    EXPECT_TRUE(empresa->PodeVerTudo(Kind(QStringLiteral("PRODUTO")).get()));
    EXPECT_FALSE(empresa->PodeVerTudo(Kind(QStringLiteral("FUNCIONARIO")).get()));
    EXPECT_TRUE(empresa->PodeVerTudo(Kind(QStringLiteral("OUTRO")).get()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(EmpresaTest, FormAndFieldVisibilityAreRebuiltFromTheBaseTexts)
{
    auto venda = Kind(QStringLiteral("VENDA"), QStringLiteral("SELECT VENDA.* FROM VENDA"));
    TCaseSearch* search = venda->AddSearch();
    search->SQLCOUNT = search->BaseSQLCOUNT =
        QStringLiteral("SELECT COUNT(*) FROM venda WHERE VEN_STATUS = 1 OR VEN_STATUS = 2");
    search->SQLFILTER = search->BaseSQLFILTER = QStringLiteral("WHERE VEN_STATUS = 1 OR VEN_STATUS = 2");
    const QString cond = QStringLiteral("  AND (VENDA.EMP_UUID = 'IDDEFAULT' )");

    for (int i = 0; i < 2; ++i) { // opening the module twice does not stack conditions
        empresa->AdjustCompartilha(venda.get(), TCaseEventCode::cevView, cepBefore, venda.get());
        EXPECT_EQ(venda->SQL, empresa->GetSQLCompartilha(venda->BaseSQL, QString(), QStringLiteral("itemTotal"),
                                                         QStringLiteral("VENDA")));
        EXPECT_TRUE(venda->SQL.contains(QStringLiteral("WHERE (VENDA.EMP_UUID = 'IDDEFAULT' )")));
        EXPECT_EQ(venda->SQL.count(QStringLiteral("EMP_UUID")), 1);
        EXPECT_EQ(search->SQLCOUNT,
                  QStringLiteral("SELECT COUNT(*) FROM venda WHERE (VEN_STATUS = 1 OR VEN_STATUS = 2)") + cond);
        EXPECT_EQ(search->SQLFILTER, QStringLiteral("WHERE (VEN_STATUS = 1 OR VEN_STATUS = 2)") + cond);
    }
    empresa->AdjustCompartilha(venda.get(), TCaseEventCode::cevView, cepAfter, venda.get());
    SetLevel(kPadrao, QStringLiteral("itemTotal"));
    empresa->AdjustFormVisibility(venda.get());
    EXPECT_EQ(venda->SQL, venda->BaseSQL);
    EXPECT_EQ(search->SQLFILTER, QStringLiteral("WHERE (VEN_STATUS = 1 OR VEN_STATUS = 2)"));
    SetLevel(kPadrao, QStringLiteral("itemIsolado"));

    // look-up fields of a sale pointing at people and at sales
    auto pessoa = Kind(QStringLiteral("PESSOA"));
    auto lookup = [&](const char* name, TCaseForm* looked, const QString& sql) {
        TCaseField* f = venda->AddField();
        f->FIELDNAME = QString::fromLatin1(name);
        f->FIELDTYPE = TCaseFieldType::cftLookup;
        f->LookupCase = looked;
        f->LISTSQL = f->ListBaseSQL = sql;
        return f;
    };
    TCaseField* cliente = lookup("PES_UUID", pessoa.get(), QStringLiteral("SELECT PES_UUID, PES_NOME FROM PESSOA"));
    TCaseField* origem = lookup("VEN_ORIGEM", venda.get(), QStringLiteral("SELECT VEN_UUID FROM VENDA"));
    TCaseField* emp = lookup("EMP_UUID", venda.get(), QStringLiteral("SELECT EMP_UUID FROM EMPRESA"));
    gCompartilhaPessoa = true;
    for (TCaseField* f : {cliente, origem, emp})
        empresa->AdjustCompartilha(venda.get(), TCaseEventCode::cevUpdateControlInput, cepBefore, f);
    EXPECT_TRUE(cliente->LISTSQL.contains(
        QStringLiteral("WHERE (PESSOA.EMP_UUID = 'IDDEFAULT' OR PES_IDINTERNO IS NOT NULL)")));
    EXPECT_TRUE(origem->LISTSQL.contains(QStringLiteral("WHERE (VENDA.EMP_UUID = 'IDDEFAULT' )")));
    EXPECT_EQ(emp->LISTSQL, emp->ListBaseSQL) << "the company look-up is never restricted";

    // a field that rebuilt its own SQL through event 23 is left alone afterwards
    origem->LISTSQL = origem->ListBaseSQL = QStringLiteral("SELECT VEN_UUID FROM VENDA WHERE 1 = 1");
    empresa->AdjustCompartilha(venda.get(), TCaseEventCode::cevRefreshLookupSql, cepBefore, origem);
    empresa->AdjustCompartilha(venda.get(), TCaseEventCode::cevRefreshLookupSql, cepBefore, origem);
    EXPECT_EQ(EmpresaLookupRegistry().count(QStringLiteral("VENDA.") + origem->GetID() + u';'), 1);
    empresa->AdjustCompartilha(venda.get(), TCaseEventCode::cevUpdateControlInput, cepBefore, origem);
    EXPECT_EQ(origem->LISTSQL, origem->ListBaseSQL);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(EmpresaTest, SharingComparesTheLoggedCompanyAndFailsClosed)
{
    const QString vendas = QStringLiteral("SELECT VENDA.* FROM VENDA WHERE VENDA.VEN_TOTAL > 0");
    const QString restricted = empresa->GetSQLCompartilha(vendas, QString(), QStringLiteral("itemTotal"),
                                                          QStringLiteral("VENDA"));
    ASSERT_NE(restricted, vendas);
    ASSERT_TRUE(restricted.contains(QStringLiteral("AND (VENDA.EMP_UUID = 'IDDEFAULT' )")));

    // the level is the logged company's, wherever OpenCNPJ left the case
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_DOCCNPJ = '99888777000166', EMP_COMPARTILHA = 'itemTotal' "
                        "WHERE EMP_UUID = '") + kFilial + u'\'');
    empresa->DataObject()->Close();
    auto venda = Kind(QStringLiteral("VENDA"));
    empresa->OpenCNPJ(QStringLiteral("99888777000166"));
    ASSERT_EQ(empresa->GetKeyValue(), kFilial);
    EXPECT_FALSE(empresa->PodeVerTudo(venda.get()));
    EXPECT_FALSE(empresa->PodeVerTudo(QStringLiteral("itemParcial1")));
    EXPECT_TRUE(empresa->PodeVerTudo(QStringLiteral("itemIsolado")));
    SetLevel(kPadrao, QStringLiteral("itemTotal"));
    SetLevel(kFilial, QStringLiteral("itemIsolado"));
    empresa->OpenCNPJ(QStringLiteral("99888777000166"));
    EXPECT_TRUE(empresa->PodeVerTudo(venda.get()));
    EXPECT_EQ(empresa->GetKeyValue(), kFilial) << "PodeVerTudo does not move the case";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // a logged key that no company has counts as isolated
    gLogada = QStringLiteral("NINGUEM");
    EXPECT_FALSE(empresa->PodeVerTudo(venda.get()));
    gLogada = kPadrao;

    // the level cannot be read: the error is reported and the SQL stays restricted
    empresa->DataObject()->Close();
    Exec(QStringLiteral("ALTER TABLE EMPRESA DROP EMP_COMPARTILHA"));
    EXPECT_EQ(empresa->GetSQLCompartilha(vendas, QString(), QStringLiteral("itemTotal"), QStringLiteral("VENDA")),
              restricted);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_FALSE(empresa->PodeVerTudo(venda.get()));
    // a kind that needs no level is never restricted
    EXPECT_EQ(empresa->GetSQLCompartilha(vendas, QString(), QStringLiteral("itemIsolado"), QStringLiteral("VENDA")),
              vendas);
    // a text that cannot be restricted is refused, never handed back as it was
    const QString other = QStringLiteral("EXECUTE PROCEDURE SP_QUALQUER");
    EXPECT_EQ(empresa->GetSQLCompartilha(other, QString(), QStringLiteral("itemTotal"), QString()), QString());
}

TEST_F(EmpresaTest, SearchTextsWithoutWhereGetTheConditionAsTheirWhere)
{
    auto venda = Kind(QStringLiteral("VENDA"), QStringLiteral("SELECT VENDA.* FROM VENDA"));
    TCaseSearch* todas = venda->AddSearch();
    todas->SQLCOUNT = todas->BaseSQLCOUNT = QStringLiteral("SELECT COUNT(*) FROM VENDA");
    todas->SQLFILTER = todas->BaseSQLFILTER = QString();
    TCaseSearch* rapida = venda->AddSearch(); // a quick search without a count
    rapida->SQLFILTER = rapida->BaseSQLFILTER = QStringLiteral("WHERE VEN_STATUS = 1");
    for (int i = 0; i < 2; ++i) {
        empresa->AdjustFormVisibility(venda.get());
        EXPECT_EQ(todas->SQLCOUNT.simplified(),
                  QStringLiteral("SELECT COUNT(*) FROM VENDA WHERE (VENDA.EMP_UUID = 'IDDEFAULT' )"));
        EXPECT_EQ(todas->SQLFILTER, QStringLiteral("WHERE (VENDA.EMP_UUID = 'IDDEFAULT' )"));
        EXPECT_EQ(rapida->SQLCOUNT, QString());
        EXPECT_EQ(rapida->SQLFILTER, QStringLiteral("WHERE (VEN_STATUS = 1)  AND (VENDA.EMP_UUID = 'IDDEFAULT' )"));
    }
    // the counts run on the database as written
    Exec(QStringLiteral("CREATE TABLE VENDA (VEN_UUID VARCHAR(36), EMP_UUID VARCHAR(36), VEN_STATUS INTEGER)"));
    Exec(QStringLiteral("INSERT INTO VENDA VALUES ('V1', 'IDDEFAULT', 1)"));
    Exec(QStringLiteral("INSERT INTO VENDA VALUES ('V2', '") + kFilial + QStringLiteral("', 1)"));
    EXPECT_EQ(Count(todas->SQLCOUNT), 1);
    // enough level: the texts stay as they were
    SetLevel(kPadrao, QStringLiteral("itemTotal"));
    empresa->AdjustFormVisibility(venda.get());
    EXPECT_EQ(todas->SQLCOUNT, todas->BaseSQLCOUNT);
    EXPECT_EQ(todas->SQLFILTER, QString());
    EXPECT_EQ(Count(todas->SQLCOUNT), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST(CaseEmpresaGlobal, IsOneInstanceForTheWholeRun)
{
    EXPECT_EQ(&CaseEmpresa(), &CaseEmpresa());
    EXPECT_EQ(CaseEmpresa().ModuleInstance, 1);
    EXPECT_EQ(CaseEmpresa().DefinitionFile, QStringLiteral("empresa.xml"));
}

} // namespace
