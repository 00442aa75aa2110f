// The record builder and the column reader of the bank files: columns as in the bank manuals,
// errors that name record, field and columns, exact money and dates.
#include "doda/banking/boleto/DODaRegistroCNAB.h"
#include "doda/banking/boleto/EDODaBoleto.h"

#include "support/message_of.h"

#include <gtest/gtest.h>

#include <functional>

using namespace doda;

TEST(DODaRegistroCNAB, BuildsFieldByFieldFromColumnOne)
{
    TDODaRegistroCNAB r(QStringLiteral("Teste"), 240);
    r.Fixo(1, 3, QStringLiteral("237"))
        .Num(4, 7, 42, QStringLiteral("Lote"))
        .Num(8, 12, QStringLiteral("7A"), QStringLiteral("Código"))
        .Alfa(13, 17, QStringLiteral("São João"), QStringLiteral("Nome"))
        .AlfaDireita(18, 20, QStringLiteral("MX"), QStringLiteral("Sistema"))
        .Data(21, 26, QDate(2025, 1, 15), QStringLiteral("Data"))
        .Data(27, 34, QDate(), QStringLiteral("Sem data"))
        .Valor(35, 47, platform::Currency::FromString(QStringLiteral("123.45"), u'.'), QStringLiteral("Valor"))
        .Zeros(48, 50)
        .Brancos(51, 240);
    const QString t = r.Texto();
    ASSERT_EQ(t.size(), 240);
    EXPECT_EQ(t.left(50), QStringLiteral("23700420007ASão J MX150125000000000000000012345000"));
    EXPECT_EQ(t.mid(50), QString(190, u' '));

    TDODaRegistroCNAB d(QStringLiteral("Datas"), 240);
    d.Data(1, 8, QDate(987, 12, 3), QStringLiteral("Ano curto")).Data(9, 14, QDate(2100, 2, 1), QStringLiteral("Virada"));
    EXPECT_EQ(d.Brancos(15, 240).Texto().left(14), QStringLiteral("03120987010200"));
}

TEST(DODaRegistroCNAB, ErrorsNameRecordFieldAndColumns)
{
    const QString nome = QStringLiteral("Header CNAB 400");
    const struct {
        std::function<void()> fazer;
        QString mensagem;
    } casos[] = {
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Fixo(1, 26, QString(26, u'X')).Num(27, 46, 0, QStringLiteral("Código da empresa"));
             r.Alfa(48, 76, QStringLiteral("Padaria"), QStringLiteral("Nome da empresa"));
         },
         QStringLiteral("Registro \"Header CNAB 400\": campo \"Nome da empresa\" começa na coluna 48, esperada 47")},
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Brancos(1, 399);
             (void)r.Texto();
         },
         QStringLiteral("Registro \"Header CNAB 400\" termina na coluna 399, esperada 400")},
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Num(1, 2, 120, QStringLiteral("Dias de protesto"));
         },
         QStringLiteral("O valor 120 não cabe no campo \"Dias de protesto\" (2 dígitos)")},
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Brancos(1, 398).Brancos(399, 401);
         },
         QStringLiteral("Registro \"Header CNAB 400\": campo \"Brancos\" termina na coluna 401, além da largura 400")},
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Fixo(1, 2, QStringLiteral("123"), QStringLiteral("Código"));
         },
         QStringLiteral("Registro \"Header CNAB 400\": campo \"Código\" tem 3 caracteres, esperados 2 (colunas 1 a 2)")},
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Valor(1, 13, platform::Currency(-5), QStringLiteral("Valor"));
         },
         QStringLiteral("O valor -500 não cabe no campo \"Valor\" (13 dígitos)")},
        {[&] {
             TDODaRegistroCNAB r(nome, 400);
             r.Data(1, 8, QDate(12024, 1, 2), QStringLiteral("Vencimento"));
         },
         QStringLiteral("Registro \"Header CNAB 400\": campo \"Vencimento\" (colunas 1 a 8): ano 12024 fora de 1 a 9999")},
        {[&] { TDODaRegistroCNAB r(QStringLiteral("Detalhe"), 444); },
         QStringLiteral("Registro \"Detalhe\": largura 444, esperada 240 ou 400")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MessageOf<EDODaBoleto>(c.fazer), c.mensagem);
}

TEST(DODaLinhaCNAB, ReadsExactMoneyAndDates)
{
    QString linha(400, u' ');
    linha.replace(152, 13, QStringLiteral("0000000012345"));
    linha.replace(146, 6, QStringLiteral("150125"));
    linha.replace(110, 6, QStringLiteral("000000"));
    linha.replace(300, 8, QStringLiteral("29022024"));
    linha.replace(310, 6, QStringLiteral("310225"));
    const TDODaLinhaCNAB l(linha, 4);
    EXPECT_EQ(l.Valor(153, 165), platform::Currency::FromRaw(1234500)); // exactly 123.45
    EXPECT_EQ(l.Valor(166, 178), platform::Currency());                  // blanks
    EXPECT_EQ(l.Data(147, 152), QDate(2025, 1, 15));
    EXPECT_FALSE(l.Data(111, 116).isValid()); // zeros: no date
    EXPECT_FALSE(l.Data(117, 122).isValid()); // blanks: no date
    EXPECT_EQ(l.Data(301, 308), QDate(2024, 2, 29));
    EXPECT_FALSE(l.Data(311, 316).isValid()); // 31 February
    EXPECT_EQ(l.Alfa(399, 402), QStringLiteral("  ")); // past the end: what is there
    EXPECT_EQ(l.Num(153, 165), 12345);

    // A sign or a letter in a money field refuses the line rather than read a wrong payment.
    linha.replace(152, 13, QStringLiteral("-000000012345"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { (void)TDODaLinhaCNAB(linha, 4).Valor(153, 165); }),
              QStringLiteral("Linha 5 do arquivo de retorno: valor inválido \"-000000012345\" nas colunas 153 a 165"));
}
