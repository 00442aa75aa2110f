// The pre-send validation: a field against its condition (required, lengths, digits of numbers),
// the screen's answers (switched off, nothing found, Esc, going on, a correction that leaves no
// problem), the NF-e rules that depend on the note, and the business-rule lines turned into
// problems on the fields to change. A picture of the screen is written for a person to look at
// (ORDAVO_SCREENSHOT names the folder).
#include "business/fiscal/integration/formValidaDFE.h"
#include "case/formCaseInput.h"
#include "core/libDB.h"
#include "nfe_db.h"
#include "platform/data/MemDataset.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace ordavo;

namespace {

class Validacao : public nfetest::NfeDbTest {
protected:
    void SetUp() override
    {
        NfeDbTest::SetUp();
        Ajuste(QStringLiteral("cfgValidarFiscal"), QStringLiteral("1"));
    }
    // A saved note of the model with `itens` items numbered 1..n (CFOP `cfop`).
    QString Nota(int modelo, int itens = 0, const QString& cfop = QStringLiteral("5102"))
    {
        NovaNota(modelo);
        nfe->SetValueStr(QStringLiteral("NFE_EMIT_CNPJCPF"), QStringLiteral("11222333000181"));
        Salvar();
        const QString chave = nfe->GetKeyValue();
        for (int i = 1; i <= itens; ++i)
            Exec(QStringLiteral("INSERT INTO NFEDET (NDE_UUID, NFE_UUID, NDE_DET_NITEM, NDE_DET_PROD_CFOP) VALUES ('I%1', %2, "
                                "%1, '%3')")
                     .arg(i)
                     .arg(DBQuotedStr(chave), cfop));
        nfe->OpenDataset(QStringLiteral("WHERE NFE_UUID = ") + DBQuotedStr(chave));
        return chave;
    }
    void Edita(const char* campo, const QString& valor)
    {
        nfe->DataObject()->Edit();
        nfe->SetValueStr(QString::fromLatin1(campo), valor);
        nfe->DataObject()->Post();
    }
    // The problems found, each as "MODULE.FIELD@KEY".
    static QStringList Onde(TfrValidaDFE& t)
    {
        QStringList r;
        platform::data::TMemDataset& l = *t.Lista;
        for (l.First(); !l.Eof(); l.Next())
            r << l.FieldByName(QStringLiteral("DAT_MODULEID")).AsString() + u'.' +
                     l.FieldByName(QStringLiteral("DAT_FIELD")).AsString() + u'@' +
                     l.FieldByName(QStringLiteral("DAT_KEYVALUE")).AsString();
        return r;
    }
    static QStringList Textos(TfrValidaDFE& t)
    {
        QStringList r;
        platform::data::TMemDataset& l = *t.Lista;
        for (l.First(); !l.Eof(); l.Next()) r << l.FieldByName(QStringLiteral("DAT_DETALHES")).AsString();
        return r;
    }
    void Tela(TfrValidaDFE& t)
    {
        t.FormCreate();
        t.Caso = nfe.get();
    }
};

TEST_F(Validacao, FieldConditions)
{
    Nota(55);
    const QString descricao = QStringLiteral("campo \"%1\" da aba \"%2\" em \"%3\"")
                                  .arg(nfe->FieldByName(QStringLiteral("NFE_IDE_NATOP"))->DISPLAYNAME,
                                       nfe->FieldByName(QStringLiteral("NFE_IDE_NATOP"))->GROUP, nfe->FORMNAME);
    const struct {
        const char* valor;
        TCondicao condicao;
        QStringList problemas;
    } casos[] = {
        {"ABC", GetCondicaoRequerido(4, 10), {"O " + descricao + " deve conter no mínimo 4 dígitos/caracteres!"}},
        {"ABCDEFGHIJKL", GetCondicaoRequerido(4, 10), {"O " + descricao + " deve conter no máximo 10 dígitos/caracteres!"}},
        {"   ", GetCondicaoRequerido(4, 10), {"É necessário preencher o " + descricao + "!"}},
        {"", GetCondicaoOpcional(4, 10), {}},
        {"ÁÉÍÓ", GetCondicaoRequerido(4, 4), {}}, // characters, not bytes
    };
    for (const auto& c : casos) {
        TfrValidaDFE t;
        Tela(t);
        Edita("NFE_IDE_NATOP", QString::fromUtf8(c.valor));
        t.ValidarFormField(*nfe, QStringLiteral("NFE_IDE_NATOP"), c.condicao);
        EXPECT_EQ(Textos(t), c.problemas) << c.valor;
    }
    // a number's length counts its digits; a number 0 is empty
    TfrValidaDFE t;
    Tela(t);
    Edita("NFE_IDE_CNF", QStringLiteral("123456"));
    t.ValidarFormField(*nfe, QStringLiteral("NFE_IDE_CNF"), GetCondicaoRequerido(6, 6));
    Edita("NFE_IDE_CNF", QStringLiteral("0"));
    t.ValidarFormField(*nfe, QStringLiteral("NFE_IDE_CNF"), GetCondicaoRequerido(6, 6));
    EXPECT_EQ(Onde(t), QStringList{QStringLiteral("NFE.NFE_IDE_CNF@") + nfe->GetKeyValue()});
    // an unexamined field is never looked up; a missing one under a rule is said once
    t.ValidarFormField(*nfe, QStringLiteral("NAO_EXISTE"), GetCondicaoLimpa());
    EXPECT_TRUE(Dialogs().isEmpty());
    t.ValidarFormField(*nfe, QStringLiteral("NAO_EXISTE"), GetCondicaoRequerido());
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Falha em \"TfrValidaDFE.ValidarFormField\", não foi possível encontrar o "
                                                    "campo NAO_EXISTE!")});
}

TEST_F(Validacao, NoteRulesThatDependOnTheNote)
{
    auto problemas = [&] {
        TfrValidaDFE t;
        Tela(t);
        t.Validar(QStringLiteral("nfe"), nullptr);
        return Onde(t).join(u' ');
    };
    // an NFC-e without a recipient: no recipient rule
    Nota(65);
    EXPECT_FALSE(problemas().contains(QStringLiteral("NFE_DEST_")));
    // ... with a street: the whole address is required
    Edita("NFE_DEST_ENDERDEST_XLGR", QStringLiteral("RUA A"));
    EXPECT_TRUE(problemas().contains(QStringLiteral("NFE.NFE_DEST_ENDERDEST_XBAIRRO@")));

    // a foreign recipient of an NF-e: the foreign id, not the CNPJ
    Nota(55);
    Edita("NFE_DEST_ENDERDEST_UF", QStringLiteral("ex"));
    QString p = problemas();
    EXPECT_TRUE(p.contains(QStringLiteral("NFE.NFE_DEST_IDESTRANGEIRO@")));
    EXPECT_FALSE(p.contains(QStringLiteral("NFE.NFE_DEST_CNPJCPF@")));

    // contingency: date, time and a reason of 15 to 256 characters
    Edita("NFE_IDE_TPEMIS", QStringLiteral("teNormal"));
    EXPECT_FALSE(problemas().contains(QStringLiteral("NFE_IDE_XJUST")));
    Edita("NFE_IDE_TPEMIS", QStringLiteral("teContingencia"));
    Edita("NFE_IDE_XJUST", QStringLiteral("CURTO DEMAIS"));
    p = problemas();
    EXPECT_TRUE(p.contains(QStringLiteral("NFE.NFE_IDE_XJUST@")));

    // a negative change
    Edita("NFE_PAG_VTROCO", QStringLiteral("-0,01"));
    EXPECT_EQ(problemas().count(QStringLiteral("NFE.NFE_PAG_VTROCO@")), 1);
    Edita("NFE_PAG_VTROCO", QStringLiteral("0"));
    EXPECT_EQ(problemas().count(QStringLiteral("NFE.NFE_PAG_VTROCO@")), 0);
}

TEST_F(Validacao, BusinessRuleLinesBecomeProblemsOnTheFieldsToChange)
{
    const QString nota = Nota(55, 3);
    const struct {
        const char* linhas;
        QStringList onde;
    } casos[] = {
        {"611-Rejeição: GTIN inválido [nItem: 3]", {"NFEDET.NDE_DET_PROD_CEAN@I3"}},
        {"612-Rejeição: GTIN da unidade tributável inválido [nItem:3]", {"NFEDET.NDE_DET_PROD_CEANTRIB@I3"}},
        {"226-Rejeição: UF do emitente diverge", {}},
        {"60", {}},
        {"207-Rejeição: CNPJ do emitente inválido", {"NFE.NFE_EMIT_CNPJCPF@" + nota}},
        {"531-Rejeição: total\r\n532-Rejeição: total", {"NFE.NFE_TOTAL_ICMSTOT_VBC@" + nota, "NFE.NFE_TOTAL_ICMSTOT_VICMS@" + nota}},
        {"760-Rejeição: cobrança", {"NFE.NFE_COBR_FAT_NFAT@" + nota, "NFE.NFE_IDE_MOD@" + nota}},
        {"725-Rejeição: CFOP [nItem: 2]", {"NFEDET.NDE_DET_PROD_CFOP@I2"}},
    };
    Edita("NFE_COBR_FAT_NFAT", QStringLiteral("001"));
    for (const auto& c : casos) {
        TfrValidaDFE t;
        Tela(t);
        t.Validar(QStringLiteral("nfe"), nullptr); // reads the items
        t.Lista->EmptyDataSet();
        t.ProblemasDeNegocio(QString::fromUtf8(c.linhas));
        EXPECT_EQ(Onde(t), c.onde) << c.linhas;
        if (!c.onde.isEmpty()) { EXPECT_TRUE(Textos(t).first().startsWith(QString::fromUtf8(c.linhas).section(u'\r', 0, 0))); }
    }
    // 725 when an item has CFOP 5949: nothing
    Exec(QStringLiteral("UPDATE NFEDET SET NDE_DET_PROD_CFOP = '5949' WHERE NDE_UUID = 'I1'"));
    TfrValidaDFE t;
    Tela(t);
    t.Validar(QStringLiteral("nfe"), nullptr);
    t.Lista->EmptyDataSet();
    t.ProblemasDeNegocio(QStringLiteral("725-Rejeição: CFOP [nItem: 2]"));
    EXPECT_TRUE(Onde(t).isEmpty());
    // 712 for an issuer in São Paulo carries the observation
    Edita("NFE_EMIT_ENDEREMIT_UF", QStringLiteral("sp"));
    t.ProblemasDeNegocio(QStringLiteral("712-Rejeição: NFC-e off-line"));
    ASSERT_EQ(Textos(t).size(), 1);
    EXPECT_TRUE(Textos(t).first().endsWith(
        QStringLiteral("Observação: o estado de São Paulo não permite emissão de NFC-e em contingência off-line!")));
}

TEST_F(Validacao, ScreenAnswers)
{
    Nota(65);
    // switched off: true, no screen
    Ajuste(QStringLiteral("cfgValidarFiscal"), QStringLiteral("0"));
    EXPECT_TRUE(ValidarDFe(QStringLiteral("nfe"), *nfe, nullptr));
    EXPECT_TRUE(DialogTestShown().isEmpty());
    Ajuste(QStringLiteral("cfgValidarFiscal"), QStringLiteral("1"));
    // a kind without rules: true, no screen
    EXPECT_TRUE(ValidarDFe(QStringLiteral("CtePgtoVincEvento"), *nfe, nullptr));
    EXPECT_TRUE(DialogTestShown().isEmpty());

    // Esc stops the send
    const QString pasta = qEnvironmentVariable("ORDAVO_SCREENSHOT", tmp.filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(QDir().mkpath(pasta));
    QString conta;
    DialogTestAnswer([&](TOvForm& form) {
        form.Form->resize(900, 500);
        form.Form->show();
        QApplication::setActiveWindow(form.Form);
        QApplication::processEvents();
        conta = form.Form->findChild<QLabel*>(QStringLiteral("lbConta"))->text();
        EXPECT_TRUE(form.Form->grab().save(pasta + QStringLiteral("/validacao.png")));
        QTest::keyClick(form.Form->findChild<QWidget*>(QStringLiteral("grLista")), Qt::Key_Escape);
        return form.Form->result();
    });
    EXPECT_FALSE(ValidarDFe(QStringLiteral("NFE"), *nfe, nullptr));
    EXPECT_TRUE(conta.endsWith(QStringLiteral(" problema(s) encontrado(s)"))) << conta.toStdString();
    EXPECT_NE(conta, QStringLiteral("0 problema(s) encontrado(s)"));

    // going on despite the problems asks first: no stays on the screen (then closed), yes goes on
    DialogTestAnswer(mrOk);
    DialogTestAnswer(mrNo);
    EXPECT_FALSE(ValidarDFe(QStringLiteral("nfe"), *nfe, nullptr));
    DialogTestAnswer(mrOk);
    DialogTestAnswer(mrYes);
    EXPECT_TRUE(ValidarDFe(QStringLiteral("nfe"), *nfe, nullptr));
    EXPECT_TRUE(DialogTestShown().last().Message.startsWith(QStringLiteral("Existem erros identificados pelo sistema.")));
}

TEST_F(Validacao, CorrectingTheLastProblemLeavesNoneAndGoesOnWithoutAsking)
{
    Nota(65);
    TfrValidaDFE t;
    Tela(t);
    t.Tipo = QStringLiteral("nfe");
    t.ValidarFormField(*nfe, QStringLiteral("NFE_IDE_NATOP"), GetCondicaoRequerido(1, 60));
    Edita("NFE_IDE_NATOP", QString());
    t.Lista->EmptyDataSet();
    t.ValidarFormField(*nfe, QStringLiteral("NFE_IDE_NATOP"), GetCondicaoRequerido(1, 60));
    ASSERT_EQ(t.Problemas(), 1);
    // the user fills the field in the note's edit screen and saves; the kind without rules then
    // finds nothing more
    t.Tipo = QStringLiteral("semregras");
    DialogTestAnswer([&](TOvForm& form) {
        EXPECT_NE(dynamic_cast<TfrCaseInput*>(&form), nullptr);
        nfe->SetValueStr(QStringLiteral("NFE_IDE_NATOP"), QStringLiteral("VENDA"));
        return mrOk;
    });
    t.btCorrigirClick();
    EXPECT_EQ(nfe->GetValueStr(QStringLiteral("NFE_IDE_NATOP")), QStringLiteral("VENDA"));
    EXPECT_EQ(t.Problemas(), 0);
    EXPECT_EQ(t.lbConta->text(), QStringLiteral("0 problema(s) encontrado(s)"));
    EXPECT_FALSE(t.btCorrigir->isEnabled());
    // PROSSEGUIR on an empty list closes at once with OK, without the question
    const int antes = int(DialogTestShown().size());
    t.Form->show();
    t.btProsseguir->click();
    EXPECT_EQ(t.Form->result(), mrOk);
    EXPECT_EQ(int(DialogTestShown().size()), antes);
}

} // namespace

namespace {

// The events' rule sets over one record holding every event's fields, all valid to begin with.
class ValidacaoEventos : public Validacao {
protected:
    void SetUp() override
    {
        Validacao::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            Definition(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/fiscal/validacao/eventoteste.xml")));
        ASSERT_NO_FATAL_FAILURE(CreateTableOf(QStringLiteral("eventoteste.xml")));
        evento.DefinitionFile = QStringLiteral("eventoteste.xml");
        evento.Manager = &manager;
        evento.Start();
        evento.OpenDataset();
        ASSERT_TRUE(evento.DataObject()->Append());
        for (const auto& f : evento.Fields) {
            const QString n = f->FIELDNAME;
            if (n.endsWith(QLatin1String("_JUSTIFICA"))) evento.SetValueStr(n, QStringLiteral("MOTIVO COM VINTE LETRAS"));
            else if (n.endsWith(QLatin1String("_NUMFIM"))) evento.SetValueInteger(n, 2);
            else if (f->FIELDTYPE == TCaseFieldType::cftNumeric) evento.SetValueInteger(n, 1);
            else evento.SetValueStr(n, QStringLiteral("X"));
        }
        evento.DataObject()->Post();
    }
    void Grava(const QString& campo, const QString& valor)
    {
        evento.DataObject()->Edit();
        if (valor.isEmpty()) evento.SetValueNull(campo);
        else evento.SetValueStr(campo, valor);
        evento.DataObject()->Post();
    }
    TCaseForm evento;
};

TEST_F(ValidacaoEventos, SequenceRangeAndJustification)
{
    const struct {
        const char* tipo;
        QList<QPair<QString, QString>> valores;
        QStringList campos;
    } casos[] = {
        {"nfecarta", {}, {}},
        {"nfecarta", {{"NFC_SEQUENCIA", "0"}}, {"NFC_SEQUENCIA"}},
        {"nfecarta", {{"NFC_SEQUENCIA", "21"}}, {"NFC_SEQUENCIA"}},
        {"nfecarta", {{"NFC_SEQUENCIA", ""}}, {"NFC_SEQUENCIA"}},
        {"nfecarta", {{"NFC_SEQUENCIA", "20"}}, {}},
        {"ctecarta", {{"CTC_SEQUENCIA", "21"}}, {"CTC_SEQUENCIA"}},
        {"nfeinutiliza", {{"NFI_NUMINI", "10"}, {"NFI_NUMFIM", "9"}}, {"NFI_NUMINI", "NFI_NUMFIM"}},
        {"nfeinutiliza", {{"NFI_NUMINI", "9"}, {"NFI_NUMFIM", "9"}}, {}},
        {"nfeinutiliza", {{"NFI_JUSTIFICA", "QUATORZE LETRA"}}, {"NFI_JUSTIFICA"}},
        {"cteinutiliza", {{"CTI_NUMINI", "10"}, {"CTI_NUMFIM", "9"}}, {"CTI_NUMINI", "CTI_NUMFIM"}},
        // the kind in any case
        {"NFEINSUCESSO", {{"NIN_HASH", ""}}, {"NIN_HASH"}},
    };
    for (const auto& c : casos) {
        for (const auto& [campo, valor] : c.valores) Grava(campo, valor);
        TfrValidaDFE t;
        t.FormCreate();
        t.Caso = &evento;
        t.Validar(QString::fromLatin1(c.tipo), nullptr);
        QStringList campos;
        for (const QString& o : Onde(t)) campos << o.section(u'.', 1).section(u'@', 0, 0);
        EXPECT_EQ(campos, c.campos) << c.tipo;
        if (c.campos == QStringList{QStringLiteral("NFI_JUSTIFICA")}) {
            EXPECT_TRUE(Textos(t).first().contains(QStringLiteral("no mínimo 15 dígitos/caracteres!")));
        }
        if (c.campos.size() == 2) {
            EXPECT_TRUE(Textos(t).first().contains(QStringLiteral("é maior que o número final!")));
        }
        // back to valid
        for (const auto& [campo, valor] : c.valores) {
            if (campo.endsWith(QLatin1String("_JUSTIFICA"))) Grava(campo, QStringLiteral("MOTIVO COM VINTE LETRAS"));
            else if (campo.endsWith(QLatin1String("_NUMFIM"))) Grava(campo, QStringLiteral("2"));
            else if (campo.endsWith(QLatin1String("_HASH"))) Grava(campo, QStringLiteral("X"));
            else Grava(campo, QStringLiteral("1"));
        }
    }
}

} // namespace
