// The person case on an embedded database from the installed structure: the default consumer and
// its protection, the save rules (fiscal consistency, city and country, duplicate document), the
// list restrictions by permission key, the store-credit check and the phone list.
#include "business/entities/people/people_db.h"
#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataPessoaMensagem.h"
#include "business/entities/people/uniDataPessoaPonto.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "core/libAjustes.h"
#include "ui/libDialogs.h"

using namespace ordavo;

namespace {

const QString kPadrao = QStringLiteral("Este cliente é utilizado como \"padrão\" pelo sistema e, por isso, ");

class PessoaTest : public casetest::PeopleDbTest {};

TEST_F(PessoaTest, NewDatabaseHoldsTheDefaultConsumerWhichIsProtected)
{
    EXPECT_EQ(pessoa->GetUUIDConsumidor(), QStringLiteral("IDDEFAULT"));
    Open(QStringLiteral("IDDEFAULT"));
    ASSERT_EQ(pessoa->GetKeyValue(), QStringLiteral("IDDEFAULT"));
    EXPECT_FALSE(pessoa->GetValueStr(QStringLiteral("PES_IDINTERNO")).isEmpty());
    EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_CONTRIBUINTE")), QStringLiteral("inNaoContribuinte"));
    // a second start leaves one row
    Exec(QStringLiteral("EXECUTE PROCEDURE SP_STARTDATABASE('gsComercio', '', '')"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOA WHERE PES_UUID = 'IDDEFAULT'")), 1);

    EXPECT_THROW(pessoa->DoEvent(TCaseEventCode::cevClone, cepBefore), platform::EAbort);
    EXPECT_EQ(LastDialog(), kPadrao + QStringLiteral("não pode ser clonado (para evitar erros)!"));
    DialogTestAnswer(mrYes);
    EXPECT_THROW(pessoa->ExecuteDelete(), platform::EAbort);
    EXPECT_EQ(LastDialog(), kPadrao + QStringLiteral("não pode ser removido!"));

    // editing needs the master user; an import passes
    bool master = false;
    TPessoaServices services;
    services.LoginDesenvolvedor = [&master] { return master; };
    SetPessoaServices(services);
    EXPECT_THROW(pessoa->DoEvent(TCaseEventCode::cevEdit, cepBefore), platform::EAbort);
    EXPECT_EQ(LastDialog(), kPadrao + QStringLiteral("não pode ser excluído ou alterado!\r\nSomente o desenvolvedor "
                                                     "pode manipular este cadastro!"));
    pessoa->Importing = true;
    EXPECT_NO_THROW(pessoa->DoEvent(TCaseEventCode::cevEdit, cepBefore));
    pessoa->Importing = false;
    master = true;
    EXPECT_NO_THROW(pessoa->DoEvent(TCaseEventCode::cevEdit, cepBefore));

    // a change of one field on every listed person never reaches the default consumer
    AddRow(QStringLiteral("ANA"));
    pessoa->OpenDataset();
    pessoa->DoEvent(TCaseEventCode::cevEditFieldAll, cepBefore);
    QStringList keys;
    for (auto* d = pessoa->DataObject()->ReadDataset(); !d->Eof(); d->Next()) keys << pessoa->GetKeyValue();
    EXPECT_EQ(keys.size(), 1);
    EXPECT_FALSE(keys.contains(QStringLiteral("IDDEFAULT")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(PessoaTest, SaveRulesKeepTheFiscalDataConsistent)
{
    const QString marcado = QStringLiteral("Quando o campo \"Contribuinte\" na aba \"Geral\" estiver com a opção \"%1\" "
                                           "selecionada, o campo \"Consumidor Final\" deve estar %2, corrija-o!");
    const QString ie = QStringLiteral("O campo \"Contribuinte\" na aba \"Geral\" só pode estar com a opção \"%1\" "
                                      "selecionada quando o campo \"Inscrição Estadual\" %2, corrija-o!");
    const QString cidade = QStringLiteral("A cidade e/ou uf informada é inválida, corrija o cadastro para salvar!");
    struct Case {
        const char* Contribuinte;
        const char* Consumidor;
        const char* IE;
        const char* Mun;
        const char* Uf;
        QString Error; // empty: saved
    };
    const Case cases[] = {
        {"inNaoContribuinte", "0", "", "", "", marcado.arg(QStringLiteral("NÃO CONTRIBUINTE"), QStringLiteral("marcado"))},
        {"inContribuinte", "1", "123", "", "", marcado.arg(QStringLiteral("CONTRIBUINTE DO ICMS"), QStringLiteral("desmarcado"))},
        {"inContribuinte", "0", "", "", "",
         ie.arg(QStringLiteral("CONTRIBUINTE DO ICMS"), QStringLiteral("não estiver em branco"))},
        {"inIsento", "0", "123", "", "", ie.arg(QStringLiteral("ISENTO DE INSCRIÇÃO"), QStringLiteral("estiver em branco"))},
        {"inContribuinte", "0", "123", "", "", QString()},
        {"inNaoContribuinte", "1", "", "SÃO PAULO", "", cidade},
        {"inNaoContribuinte", "1", "", "São Paulo", "RJ", cidade},
        {"inNaoContribuinte", "1", "", "", "SP", cidade},
        {"inNaoContribuinte", "1", "", "São Paulo", "SP", QString()},
        {"inIsento", "0", "", "", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Contribuinte) + " " + c.IE + " " + c.Mun + "/" + c.Uf);
        NewRecord({{QStringLiteral("PES_NOME"), QStringLiteral("CLIENTE")},
                   {QStringLiteral("PES_CONTRIBUINTE"), QString::fromLatin1(c.Contribuinte)},
                   {QStringLiteral("PES_CONSUMIDOR"), QString::fromLatin1(c.Consumidor)},
                   {QStringLiteral("PES_DOCIE"), QString::fromLatin1(c.IE)},
                   {QStringLiteral("PES_ENDMUN"), QString::fromUtf8(c.Mun)},
                   {QStringLiteral("PES_ENDUF"), QString::fromLatin1(c.Uf)}});
        const auto shown = Dialogs().size();
        const bool saved = Save();
        EXPECT_EQ(saved, c.Error.isEmpty());
        if (!c.Error.isEmpty()) {
            ASSERT_GT(Dialogs().size(), shown);
            EXPECT_EQ(LastDialog(), c.Error);
        }
    }
    // the saved city got its code and the blank legal name the name
    EXPECT_EQ(Value(QStringLiteral("SELECT PES_ENDMUNCOD FROM PESSOA WHERE PES_ENDMUN = 'São Paulo'")),
              QStringLiteral("3550308"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOA WHERE PES_RAZAO = 'CLIENTE'")), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOA WHERE PES_NOME = 'CLIENTE' AND PES_ENDMUNCOD IS NOT "
                                   "NULL")),
              1);

    // an unknown country is refused, "BRASIL" gets its code
    NewRecord({{QStringLiteral("PES_NOME"), QStringLiteral("EXTERIOR")}, {QStringLiteral("PES_ENDPAIS"), QStringLiteral("ATLANTIDA")}});
    EXPECT_FALSE(Save());
    EXPECT_EQ(LastDialog(), QStringLiteral("O país informado é inválido, corrija o cadastro para salvar!"));
    EXPECT_EQ(Value(QStringLiteral("SELECT FIRST 1 PES_ENDPAISCOD FROM PESSOA WHERE PES_NOME = 'CLIENTE'")),
              QStringLiteral("1058"));

    // leaving the indicator sets the consumer flag
    NewRecord({{QStringLiteral("PES_CONTRIBUINTE"), QStringLiteral("inContribuinte")}});
    pessoa->DoEvent(QStringLiteral("PES_CONTRIBUINTE"), TCaseEventCode::cevControlExit, cepAfter, pessoa.get());
    EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_CONSUMIDOR")), QStringLiteral("0"));
    pessoa->SetValueStr(QStringLiteral("PES_CONTRIBUINTE"), QStringLiteral("inNaoContribuinte"));
    pessoa->DoEvent(QStringLiteral("PES_CONTRIBUINTE"), TCaseEventCode::cevControlExit, cepAfter, pessoa.get());
    EXPECT_EQ(pessoa->GetValueStr(QStringLiteral("PES_CONSUMIDOR")), QStringLiteral("1"));
    pessoa->DataObject()->Cancel();
}

TEST_F(PessoaTest, DuplicateDocumentIsRefusedUnlessAllowedOrImporting)
{
    AddRow(QStringLiteral("JOÃO D'ÁVILA"), {{QStringLiteral("PES_DOCCPF"), QStringLiteral("11222333000181")}});
    const QString duplicado = QStringLiteral("Já existe um cliente/fornecedor com este cpf/cnpj!\r\nCliente/fornecedor "
                                             "encontrado: JOÃO D'ÁVILA");
    struct Case {
        const char* Duplica; // PES_DUPLICACPF
        bool Importing;
        bool Saved;
    };
    const Case cases[] = {{"0", false, false}, {"1", false, true}, {"0", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Duplica) + (c.Importing ? " importing" : ""));
        NewRecord({{QStringLiteral("PES_NOME"), QStringLiteral("OUTRO")},
                   {QStringLiteral("PES_DOCCPF"), QStringLiteral("11222333000181")},
                   {QStringLiteral("PES_DUPLICACPF"), QString::fromLatin1(c.Duplica)}});
        pessoa->Importing = c.Importing;
        EXPECT_EQ(Save(), c.Saved);
        pessoa->Importing = false;
        if (!c.Saved) {
            EXPECT_EQ(LastDialog(), duplicado);
        }
    }
    // saving the same person again does not find itself
    const QString key = Value(QStringLiteral("SELECT FIRST 1 PES_UUID FROM PESSOA WHERE PES_NOME = 'JOÃO D''ÁVILA'"));
    Exec(QStringLiteral("DELETE FROM PESSOA WHERE PES_NOME = 'OUTRO'"));
    Open(key);
    ASSERT_TRUE(pessoa->DataObject()->Edit());
    pessoa->SetValueStr(QStringLiteral("PES_EMAIL"), QStringLiteral("joao@example.com"));
    EXPECT_TRUE(Save());
}

TEST_F(PessoaTest, BlockedUserListsAndCountsActivePersonsOnlyWithinTheCompany)
{
    AddRow(QStringLiteral("ATIVO"));
    AddRow(QStringLiteral("INATIVO"), {{QStringLiteral("PES_ATIVO"), QStringLiteral("0")}});
    AddRow(QStringLiteral("OUTRA EMPRESA"), {{QStringLiteral("EMP_UUID"), QStringLiteral("OUTRA")}});
    AddRow(QStringLiteral("DO VENDEDOR"), {{QStringLiteral("FUN_UUID"), QStringLiteral("FUN-1")}});
    AddRow(QStringLiteral("DE OUTRO VENDEDOR"), {{QStringLiteral("FUN_UUID"), QStringLiteral("FUN-2")}});

    QStringList blocked;
    TAjusteServices ajustes;
    ajustes.BlockedModule = [&blocked](const QString& key, bool) { return blocked.contains(key); };
    SetAjusteServices(ajustes);
    TPessoaServices services;
    services.LoggedEmployeeKey = [] { return QStringLiteral("FUN-1"); };
    SetPessoaServices(services);
    // The global hook rebuilds the list texts with the company restriction, as the data module does.
    SetTrataEvento([this](TCaseForm& sender, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
        if ((code == TCaseEventCode::cevView || code == TCaseEventCode::cevAlertCount) && phase == cepBefore) {
            const QString company = QStringLiteral("(PESSOA.EMP_UUID = 'IDDEFAULT')");
            sender.SQL = DBAddConditionToSQL(sender.BaseSQL, company);
            for (auto& s : sender.Searches) {
                s->SQLCOUNT = DBAddConditionToSQL(s->BaseSQLCOUNT, company);
                s->SQLFILTER = DBAddConditionToSQL(s->BaseSQLFILTER, company);
            }
        }
        return false;
    });
    auto names = [this] {
        pessoa->DoEvent(TCaseEventCode::cevView, cepBefore);
        pessoa->OpenDataset(QString(), QStringLiteral("ORDER BY PES_NOME"));
        QStringList list;
        for (auto* d = pessoa->DataObject()->ReadDataset(); !d->Eof(); d->Next())
            list << pessoa->GetValueStr(QStringLiteral("PES_NOME"));
        return list;
    };
    auto count = [this](const char* search) {
        const int at = pessoa->FindByID(QString::fromLatin1(search), 5);
        return pessoa->Searches.at(std::size_t(at))->GetCount();
    };
    const QStringList all{"ATIVO", "CONSUMIDOR", "DE OUTRO VENDEDOR", "DO VENDEDOR", "INATIVO"};
    EXPECT_EQ(names(), all);
    EXPECT_EQ(count("INATIVOS"), 1);

    blocked = QStringList{QStringLiteral("{PES-INATIVOS}")};
    EXPECT_EQ(names(), (QStringList{"ATIVO", "CONSUMIDOR", "DE OUTRO VENDEDOR", "DO VENDEDOR"}));
    EXPECT_EQ(count("INATIVOS"), 0);
    EXPECT_EQ(count("ATIVOS"), 4);
    // a second opening restricts once more, not on top of the first
    EXPECT_EQ(names().size(), 4);
    EXPECT_EQ(pessoa->SQL.count(QStringLiteral("PES_ATIVO=1")), 1);

    blocked = QStringList{QStringLiteral("{PES-VINCULADOS}")};
    EXPECT_EQ(names(), (QStringList{"ATIVO", "CONSUMIDOR", "DO VENDEDOR", "INATIVO"}));

    // edit access: an inactive or another employee's person asks and is refused
    pessoa->SQL = pessoa->BaseSQL;
    blocked = QStringList{QStringLiteral("{PES-INATIVOS}"), QStringLiteral("{PES-VINCULADOS}")};
    Open(Value(QStringLiteral("SELECT PES_UUID FROM PESSOA WHERE PES_NOME = 'INATIVO'")));
    EXPECT_THROW(pessoa->DoEvent(TCaseEventCode::cevEdit, cepBefore), platform::EAbort);
    Open(Value(QStringLiteral("SELECT PES_UUID FROM PESSOA WHERE PES_NOME = 'DE OUTRO VENDEDOR'")));
    EXPECT_THROW(pessoa->DoEvent(TCaseEventCode::cevInsert, cepBefore), platform::EAbort);
    Open(Value(QStringLiteral("SELECT PES_UUID FROM PESSOA WHERE PES_NOME = 'DO VENDEDOR'")));
    EXPECT_NO_THROW(pessoa->DoEvent(TCaseEventCode::cevEdit, cepBefore));

    // a permission test that fails counts as blocked
    ajustes.BlockedModule = [](const QString&, bool) -> bool { throw platform::Exception(QStringLiteral("sem conexão")); };
    SetAjusteServices(ajustes);
    EXPECT_EQ(names(), (QStringList{"ATIVO", "CONSUMIDOR", "DO VENDEDOR"}));
    ajustes.BlockedModule = [](const QString&, bool) { return false; };
    SetAjusteServices(ajustes);
}

TEST_F(PessoaTest, StoreCreditNeedsMoreThanTheValue)
{
    const QString credito = AddRow(QStringLiteral("FIADO"), {{QStringLiteral("PES_COMPRAS"), QStringLiteral("itemCredito")},
                                                            {QStringLiteral("PES_SALDO"), QStringLiteral("100")},
                                                            {QStringLiteral("PES_LIMITE"), QStringLiteral("0")}});
    const QString vista = AddRow(QStringLiteral("VISTA"), {{QStringLiteral("PES_COMPRAS"), QStringLiteral("itemVista")},
                                                          {QStringLiteral("PES_SALDO"), QStringLiteral("-50")}});
    EXPECT_TRUE(pessoa->TemCredito(credito, platform::Currency::FromRaw(999900)));
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_FALSE(pessoa->TemCredito(credito, platform::Currency(100)));
    EXPECT_TRUE(LastDialog().startsWith(
        QStringLiteral("O cliente não possui saldo ou limite de crédito para a operação!\r\nDisponível: ")))
        << LastDialog().toStdString();
    EXPECT_TRUE(LastDialog().contains(QStringLiteral("100,00\r\nNecessário: "))) << LastDialog().toStdString();
    EXPECT_TRUE(pessoa->TemCredito(vista, platform::Currency(1000000)));

    // an error answers false and is shown
    Exec(QStringLiteral("ALTER TABLE PESSOA DROP PES_LIMITE"));
    errors.clear();
    EXPECT_FALSE(pessoa->TemCredito(credito, platform::Currency(1)));
    EXPECT_FALSE(errors.isEmpty());
}

TEST_F(PessoaTest, PhoneListAndAddressOfTheCurrentRow)
{
    struct Case {
        const char* F1;
        const char* F2;
        const char* F3;
        const char* List;
    };
    const Case cases[] = {{"11 1111-1111", "", "33", "1111111111;;33"},
                          {"1122223333", "44", "", "1122223333;44"},
                          {"", "", "(55) 9", "559"},
                          {"", "", "", ""}};
    for (const Case& c : cases) {
        Open(AddRow(QStringLiteral("FONES"), {{QStringLiteral("PES_ENDFONE1"), QString::fromLatin1(c.F1)},
                                             {QStringLiteral("PES_ENDFONE2"), QString::fromLatin1(c.F2)},
                                             {QStringLiteral("PES_ENDFONE3"), QString::fromLatin1(c.F3)}}));
        EXPECT_EQ(pessoa->GetFoneList(), QString::fromLatin1(c.List)) << c.F1 << "|" << c.F2 << "|" << c.F3;
    }
    Open(AddRow(QStringLiteral("ENDERECO"), {{QStringLiteral("PES_ENDLOG"), QStringLiteral("RUA A")},
                                            {QStringLiteral("PES_ENDNUM"), QStringLiteral("10")},
                                            {QStringLiteral("PES_ENDMUN"), QStringLiteral("SANTOS")},
                                            {QStringLiteral("PES_ENDUF"), QStringLiteral("SP")}}));
    const QString endereco = pessoa->GetEnderecoCompleto();
    EXPECT_TRUE(endereco.startsWith(QStringLiteral("RUA A, 10"))) << endereco.toStdString();
    EXPECT_TRUE(endereco.contains(QStringLiteral("SANTOS/SP"))) << endereco.toStdString();
    pessoa->DataObject()->Close();
    EXPECT_EQ(pessoa->GetEnderecoCompleto(), QString());
}

TEST_F(PessoaTest, ActionsCheckTheirPersonAndCompanionsAndEmployeesAreCases)
{
    pessoa->OpenDataset(QStringLiteral("WHERE 1 = 0"));
    const struct {
        const char* Action;
        const char* Error;
    } empty[] = {{"ASALDO", "Selecione um cliente para consultar o extrato!"},
                 {"AMENSAGEM", "Selecione um cliente ou fornecedor antes!"},
                 {"ATROCA", "Nenhum cliente selecionado, localize o cliente primeiro!"},
                 {"AVCARD", "Pesquise e selecione um cliente ou fornecedor antes!"}};
    for (const auto& c : empty) {
        EXPECT_NO_THROW(pessoa->DoEvent(QString::fromLatin1(c.Action), TCaseEventCode::cevAction, cepBefore, pessoa.get()));
        EXPECT_EQ(LastDialog(), QString::fromUtf8(c.Error)) << c.Action;
    }
    double trocados = -1;
    TPessoaServices services;
    services.TrocaPontos = [&trocados](const QString&, double pontos) { trocados = pontos; };
    SetPessoaServices(services);
    Open(AddRow(QStringLiteral("SEM PONTOS"), {{QStringLiteral("PES_PONTOS"), QStringLiteral("0")}}));
    pessoa->DoEvent(QStringLiteral("ATROCA"), TCaseEventCode::cevAction, cepBefore, pessoa.get());
    EXPECT_EQ(LastDialog(), QStringLiteral("O cliente não tem pontos para troca!"));
    EXPECT_EQ(trocados, -1);
    Open(AddRow(QStringLiteral("COM PONTOS"), {{QStringLiteral("PES_PONTOS"), QStringLiteral("12")}}));
    pessoa->DoEvent(QStringLiteral("ATROCA"), TCaseEventCode::cevAction, cepBefore, pessoa.get());
    EXPECT_EQ(trocados, 12);

    // the equipment action follows the segment's wording
    const int at = pessoa->FindByID(QStringLiteral("AEQUIPAMENTO"), 0);
    ASSERT_GE(at, 0);
    EXPECT_EQ(pessoa->Actions.at(std::size_t(at))->DISPLAYTEXT, QStringLiteral("EQUIPAMENTO"));
    EXPECT_EQ(pessoa->Actions.at(std::size_t(at))->HINT,
              QStringLiteral("Registra os equipamentos dos clientes, para facilitar o controle histórico e alertas de "
                             "manutenções"));

    // the indicator combo shows captions and stores identifiers; look-ups on the owned cases
    TCaseField* c = pessoa->FieldByName(QStringLiteral("PES_CONTRIBUINTE"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->LISTVALUES, (QStringList{"inContribuinte", "inIsento", "inNaoContribuinte"}));
    EXPECT_EQ(c->LISTITEMS.size(), 3);
    EXPECT_EQ(pessoa->FieldByName(QStringLiteral("FUN_UUID"))->LookupCase, pessoa->EmployeeCase.get());
    EXPECT_EQ(pessoa->FieldByName(QStringLiteral("EMP_UUID"))->LookupCase, pessoa->CompanyCase.get());

    // the companions and the employee look-up are plain cases on their tables
    TCasePessoaPonto pontos(&manager);
    TCasePessoaMensagem mensagens(&manager);
    TCaseFuncionario funcionarios(&manager);
    for (TCaseForm* caso : std::initializer_list<TCaseForm*>{&pontos, &mensagens, &funcionarios}) {
        caso->Start();
        caso->OpenDataset();
        ASSERT_TRUE(caso->DataObject()->Append()) << caso->ID.toStdString();
        caso->SetDefaultValues();
        const QString nome = caso == &funcionarios ? QStringLiteral("FUN_NOME") : QStringLiteral("PES_UUID");
        caso->SetValueStr(nome, QStringLiteral("IDDEFAULT"));
        if (caso == &pontos) caso->SetValueStr(QStringLiteral("PPO_PONTOS"), QStringLiteral("5"));
        EXPECT_TRUE(caso->ExecuteSave()) << caso->ID.toStdString();
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOAPONTO WHERE PPO_DATA IS NOT NULL")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PESSOAMENSAGEM")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIO WHERE FUN_UUID <> 'IDDEFAULT'")), 1);
    // the employee the default user points to comes with the new database
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIO F JOIN USUARIO U ON U.FUN_UUID = F.FUN_UUID "
                                   "WHERE U.USU_IDINTERNO = 'IDDEFAULT'")),
              1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

} // namespace
