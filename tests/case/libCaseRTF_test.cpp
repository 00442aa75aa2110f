#include "case/libCaseRTF.h"

#include "case/case_db.h"
#include "case/case_empresa.h"
#include "ui/libRTFMerge.h"

#include <gtest/gtest.h>

using namespace casetest;
using ordavo::TOvRTFMerge;

namespace {

QStringList Tags(const TOvRTFMerge& merge)
{
    QStringList tags;
    for (const auto& flag : merge.Flags) tags << flag->Tag;
    return tags;
}

const ordavo::TOvRTFFlag* Flag(const TOvRTFMerge& merge, const QString& tag)
{
    const int i = merge.FindFlag(tag);
    return i < 0 ? nullptr : merge.Flags[std::size_t(i)].get();
}

// A contract with instalments (a sub-detail), attachments (a sub-detail the tests exclude) and a
// chain of look-ups through seven cases over one table, each record pointing at the next.
class CaseRTFScan : public CaseDbTest {
protected:
    void SetUp() override
    {
        CaseDbTest::SetUp();
        for (const char* name : {"contrato.xml", "contratoparcela.xml", "contratoanexo.xml", "elo.xml"}) {
            Definition(Fixture(QString::fromLatin1(name)));
            CreateTableOf(QString::fromLatin1(name));
        }
        Exec(QStringLiteral("INSERT INTO CONTRATO (CON_ID, CON_CLIENTE, CON_DATA, CON_VALOR, CON_SENHA, CON_ELO) "
                            "VALUES ('C1', 'ANA {SP}', '2024-03-05', 1500, 'segredo', 'E1')"));
        Exec(QStringLiteral("INSERT INTO CONTRATO (CON_ID, CON_CLIENTE) VALUES ('C2', 'BIA')"));
        for (int i = 1; i <= 3; ++i)
            Exec(QStringLiteral("INSERT INTO PARCELA (PAR_ID, CON_ID, PAR_DESC) VALUES ('P%1', 'C1', 'parcela %1')").arg(i));
        Exec(QStringLiteral("INSERT INTO ANEXO (ANX_ID, CON_ID, ANX_NOME) VALUES ('A1', 'C1', 'anexo')"));
        for (int i = 1; i <= 8; ++i)
            Exec(QStringLiteral("INSERT INTO ELO (ELO_ID, ELO_NOME, ELO_PAI) VALUES ('E%1', 'Elo %1', 'E%2')").arg(i).arg(i + 1));

        contrato = std::make_unique<TTestCase>(QStringLiteral("contrato.xml"), &manager);
        parcela = std::make_unique<TTestCase>(QStringLiteral("contratoparcela.xml"), &manager);
        anexo = std::make_unique<TTestCase>(QStringLiteral("contratoanexo.xml"), &manager);
        contrato->Start();
        contrato->DetailLink(QStringLiteral("PARCELAS"), *parcela);
        contrato->DetailLink(QStringLiteral("ANEXOS"), *anexo);
        for (int i = 0; i < 7; ++i) {
            elos.push_back(std::make_unique<TTestCase>(QStringLiteral("elo.xml"), &manager));
            elos.back()->Start();
        }
        contrato->FieldByName(QStringLiteral("CON_ELO"))->LookupCase = elos[0].get();
        for (int i = 0; i + 1 < 7; ++i) elos[std::size_t(i)]->FieldByName(QStringLiteral("ELO_PAI"))->LookupCase = elos[std::size_t(i) + 1].get();
    }
    void TearDown() override
    {
        elos.clear();
        contrato.reset();
        parcela.reset();
        anexo.reset();
        CaseDbTest::TearDown();
    }
    void Scan(const QString& id, const QString& exclusions)
    {
        contrato->OpenDataset(QStringLiteral("WHERE CON_ID = '") + id + u'\'');
        ordavo::ScanForm(merge, *contrato, exclusions, 1);
    }

    std::unique_ptr<TTestCase> contrato, parcela, anexo;
    std::vector<std::unique_ptr<TTestCase>> elos;
    TOvRTFMerge merge;
};

} // namespace

TEST_F(CaseRTFScan, FieldLookupAndDetailTags)
{
    Scan(QStringLiteral("C1"), QStringLiteral("CON_SENHA;ANEXOS;"));
    const QStringList tags = Tags(merge);
    EXPECT_TRUE(merge.FlagPath.isEmpty());
    EXPECT_TRUE(merge.FlagPathName.isEmpty());
    EXPECT_FALSE(merge.DetailFlag);

    const auto* client = Flag(merge, QStringLiteral("#CONTRATO.CON_CLIENTE#"));
    ASSERT_NE(client, nullptr) << tags.join(u' ').toStdString();
    EXPECT_EQ(client->Caption, QStringLiteral("Contratos - Cliente (valor atual: ANA {SP})"));
    EXPECT_EQ(client->Value, QStringLiteral("ANA {SP}"));
    // Excluded fields and pictures give no tag.
    EXPECT_FALSE(tags.contains(QStringLiteral("#CONTRATO.CON_SENHA#")));
    EXPECT_FALSE(tags.contains(QStringLiteral("#CONTRATO.CON_FOTO#")));
    // Dates and numbers in words.
    for (int n = 1; n <= 3; ++n) {
        const auto* words = Flag(merge, QStringLiteral("#CONTRATO.CON_DATA_EXTENSO%1#").arg(n));
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(words->Value.contains(QStringLiteral("2024")) || words->Value.contains(QStringLiteral("dois mil")))
            << words->Value.toStdString();
    }
    const auto* amount = Flag(merge, QStringLiteral("#CONTRATO.CON_VALOR_EXTENSO#"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->Value, QStringLiteral("um mil e quinhentos reais"));

    // The look-up chain: levels 2 to 5 give tags, the sixth none.
    const auto* first = Flag(merge, QStringLiteral("#CONTRATO.CON_ELO.ELO.ELO_NOME#"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value, QStringLiteral("Elo 1"));
    EXPECT_EQ(first->Caption, QStringLiteral("Contratos - Elo - Elos - Nome (valor atual: Elo 1)"));
    QString deep = QStringLiteral("#CONTRATO.CON_ELO.ELO");
    for (int level = 3; level <= 6; ++level) {
        deep += QStringLiteral(".ELO_PAI.ELO");
        const auto* f = Flag(merge, deep + QStringLiteral(".ELO_NOME#"));
        if (level <= 5) {
            ASSERT_NE(f, nullptr) << level;
            EXPECT_EQ(f->Value, QStringLiteral("Elo %1").arg(level - 1));
        } else {
            EXPECT_EQ(f, nullptr);
        }
    }

    // The detail: its structure tags, one RECORD per row, no trace of the excluded one.
    EXPECT_TRUE(tags.contains(QStringLiteral("#INICIO_PARCELA#")));
    EXPECT_TRUE(tags.contains(QStringLiteral("#FIM_PARCELA#")));
    EXPECT_EQ(Flag(merge, QStringLiteral("#INICIO_PARCELA#"))->Caption, QStringLiteral("Início da lista de Parcelas"));
    EXPECT_FALSE(tags.contains(QStringLiteral("#INICIO_ANEXO#")));
    EXPECT_FALSE(merge.ReplaceList.contains(QStringLiteral("ANEXO")));
    EXPECT_FALSE(merge.ReplaceList.join(u'\n').contains(QStringLiteral("ANX_")));
    EXPECT_EQ(merge.ReplaceList.count(QStringLiteral("RECORD")), 3);
    EXPECT_EQ(merge.ReplaceList.count(QStringLiteral("#INICIO_DETALHE#")), 1);
    EXPECT_EQ(tags.count(QStringLiteral("#SISTEMA_DATA#")), 1);
    EXPECT_EQ(tags.count(QStringLiteral("#SISTEMA_DATA_EXTENSO#")), 1);

    merge.DocumentText = QStringLiteral("{\\rtf1 #CONTRATO.CON_CLIENTE#:#INICIO_PARCELA#[#CONTRATO.PARCELA.PAR_DESC#]"
                                        "#FIM_PARCELA#.}");
    merge.ReplaceFlags();
    EXPECT_EQ(merge.DocumentText, QStringLiteral("{\\rtf1 ANA \\{SP\\}:[parcela 1][parcela 2][parcela 3].}"));
}

TEST_F(CaseRTFScan, NoRowsGiveOneEmptyCopyAndExcludedSubCasesNothing)
{
    Scan(QStringLiteral("C2"), QStringLiteral("ANEXO;"));
    EXPECT_EQ(merge.ReplaceList.count(QStringLiteral("RECORD")), 1);
    EXPECT_FALSE(Tags(merge).contains(QStringLiteral("#INICIO_ANEXO#")));
    merge.DocumentText = QStringLiteral("#CONTRATO.CON_CLIENTE#:#INICIO_PARCELA#[#CONTRATO.PARCELA.PAR_DESC#]#FIM_PARCELA#.");
    merge.ReplaceFlags();
    EXPECT_EQ(merge.DocumentText, QStringLiteral("BIA:[]."));
}

TEST_F(CaseRTFScan, ExcludedCaseAddsNothing)
{
    Scan(QStringLiteral("C1"), QStringLiteral("CONTRATO;"));
    EXPECT_TRUE(merge.Flags.empty());
    EXPECT_TRUE(merge.ReplaceList.isEmpty());
}

class CaseRTFEmpresa : public CaseEmpresaDb {};

TEST_F(CaseRTFEmpresa, CompanyTagList)
{
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_FANTASIA = 'ACME'"));
    empresa->OpenDataset();
    TOvRTFMerge merge;
    ordavo::ScanForm(merge, *empresa, QStringLiteral("EMP_UUID;BOC_UUID;FOR_UUID;"), 1);
    const QStringList list = merge.UpdateTagList(QString());
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), QStringLiteral("DICA|Duplo clique insere o marcador no documento"));
    EXPECT_TRUE(list.contains(QStringLiteral("#EMPRESA.EMP_FANTASIA#|Empresas - Nome Fantasia (valor atual: ACME)")));
    EXPECT_FALSE(list.join(u'\n').contains(QStringLiteral("#EMPRESA.EMP_UUID")));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(list.join(u'\n').contains(QStringLiteral("#EMPRESA.EMP_AUTORIZA_PUBLICA_EXTENSO%1#|").arg(n)));
    EXPECT_EQ(list.filter(QStringLiteral("#SISTEMA_DATA#|")).size(), 1);
    EXPECT_EQ(list.filter(QStringLiteral("#SISTEMA_DATA_EXTENSO#|")).size(), 1);

    const QStringList found = merge.UpdateTagList(QStringLiteral("fant"));
    EXPECT_EQ(found.first(), TOvRTFMerge::HintEntry);
    EXPECT_TRUE(found.contains(QStringLiteral("#EMPRESA.EMP_FANTASIA#|Empresas - Nome Fantasia (valor atual: ACME)")));
    for (const QString& e : found.mid(1)) EXPECT_TRUE(e.toUpper().contains(QStringLiteral("FANT"))) << e.toStdString();
}
