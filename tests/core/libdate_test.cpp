#include "core/libdate.h"

#include "platform/base/FormatSettings.h"

#include <gtest/gtest.h>

using namespace ordavo;

TEST(DatePascoaTest, GaussWithItsTwoCorrections)
{
    struct Case {
        int year;
        QDate easter;
    };
    const Case cases[] = {
        {2024, QDate(2024, 3, 31)}, {2025, QDate(2025, 4, 20)}, {2076, QDate(2076, 4, 19)},
        {1954, QDate(1954, 4, 18)}, {2046, QDate(2046, 3, 25)}, {2062, QDate(2062, 3, 26)},
        {1981, QDate(1981, 4, 19)}, {2049, QDate(2049, 4, 18)}, {2000, QDate(2000, 4, 23)},
        {2019, QDate(2019, 4, 21)}, {1900, QDate(1900, 4, 15)}, {2099, QDate(2099, 4, 12)},
    };
    for (const Case& c : cases) EXPECT_EQ(DatePascoa(c.year), c.easter) << c.year;
}

TEST(DateFeriadoTest, FixedAndMovableHolidays)
{
    struct Case {
        QDateTime date;
        QString name; // empty: no holiday
    };
    const QTime noon(12, 0);
    const Case cases[] = {
        {QDateTime(QDate(2025, 4, 21), QTime(0, 0)), QStringLiteral("Tiradentes")},
        {QDateTime(QDate(2025, 4, 18), QTime(0, 0)), QStringLiteral("Sexta-Feira Santa")},
        {QDateTime(QDate(2024, 2, 13), QTime(0, 0)), QStringLiteral("Carnaval")},
        {QDateTime(QDate(2024, 3, 31), QTime(0, 0)), QStringLiteral("Páscoa")},
        {QDateTime(QDate(2024, 5, 30), QTime(0, 0)), QStringLiteral("Corpus Crist")},
        {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QStringLiteral("Confraternização Universal")},
        {QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QStringLiteral("Dia do Trabalho")},
        {QDateTime(QDate(2024, 9, 7), QTime(0, 0)), QStringLiteral("Independência do Brasil")},
        {QDateTime(QDate(2024, 10, 12), QTime(0, 0)), QStringLiteral("Nossa Senhora Aparecida")},
        {QDateTime(QDate(2024, 11, 2), QTime(0, 0)), QStringLiteral("Finados")},
        {QDateTime(QDate(2024, 11, 15), QTime(0, 0)), QStringLiteral("Proclamação da República")},
        // Fixed holidays at any time of day; movable ones only at midnight.
        {QDateTime(QDate(2024, 12, 25), noon), QStringLiteral("Natal")},
        {QDateTime(QDate(2024, 3, 31), noon), QString()},
        {QDateTime(QDate(2024, 3, 31), QTime(0, 0, 0, 1)), QString()},
        // A movable holiday wins over a fixed one on the same day.
        {QDateTime(QDate(2000, 4, 21), QTime(0, 0)), QStringLiteral("Sexta-Feira Santa")},
        {QDateTime(QDate(2000, 4, 21), noon), QStringLiteral("Tiradentes")},
        {QDateTime(QDate(2019, 4, 21), QTime(0, 0)), QStringLiteral("Páscoa")},
        {QDateTime(QDate(2024, 3, 15), QTime(0, 0)), QString()},
        {QDateTime(QDate(2023, 2, 13), QTime(0, 0)), QString()}, // Carnival Monday is no holiday
        {QDateTime(), QString()},
    };
    for (const Case& c : cases) {
        QString name = QStringLiteral("antes");
        EXPECT_EQ(DateFeriado(c.date, name), !c.name.isEmpty()) << c.date.toString().toStdString();
        EXPECT_EQ(name, c.name) << c.date.toString().toStdString();
    }
    QString name;
    EXPECT_TRUE(DateFeriado(QDate(2025, 4, 18), name));
    EXPECT_EQ(name, QStringLiteral("Sexta-Feira Santa"));
}

TEST(DateFeriadoTest, MovableHolidayOfTheDatesYear)
{
    const QDate anyDay(2024, 8, 20);
    EXPECT_EQ(DateFeriadoMovel(FeriadoCarnaval, anyDay), QDate(2024, 2, 13));
    EXPECT_EQ(DateFeriadoMovel(FeriadoSextaSanta, anyDay), QDate(2024, 3, 29));
    EXPECT_EQ(DateFeriadoMovel(FeriadoPascoa, anyDay), QDate(2024, 3, 31));
    EXPECT_EQ(DateFeriadoMovel(FeriadoCorpusChristi, anyDay), QDate(2024, 5, 30));
    EXPECT_EQ(DateFeriadoMovel(0, anyDay), QDate(2024, 3, 31));
    EXPECT_EQ(DateFeriadoMovel(9, anyDay), QDate(2024, 3, 31));
}

TEST(DateMesesEntreTest, FractionsOfTheMonthsTouched)
{
    const double ms = 1.0 / 86400000; // one millisecond in days
    struct Case {
        QDateTime start, end;
        double expected;
    };
    const auto at = [](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
    const Case cases[] = {
        {at(2023, 1, 1), at(2023, 3, 1), (31 - ms) / 31 + (28 - ms) / 28},
        {at(2023, 1, 1), at(2023, 1, 16), 15.0 / 31},
        {at(2023, 12, 15), at(2024, 1, 15), (17 - ms) / 31 + 14.0 / 31},
        {at(2024, 2, 1), at(2024, 2, 29, 12), 28.5 / 29},
        // The end's time of day before the start's: the end's month still counts.
        {at(2024, 1, 31, 15), at(2024, 2, 1, 10), (9.0 / 24 - ms) / 31 + (10.0 / 24) / 29},
        {at(2023, 5, 10), at(2023, 5, 10), 0},
        {at(2023, 5, 10), at(2023, 5, 9), 0},
        {QDateTime(), at(2023, 5, 9), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DateMesesEntre(c.start, c.end), c.expected, 1e-12)
            << c.start.toString().toStdString() << " - " << c.end.toString().toStdString();
    const double twoMonths = DateMesesEntre(QDate(2023, 1, 1), QDate(2023, 3, 1));
    EXPECT_LT(twoMonths, 2);
    EXPECT_GT(twoMonths, 2 - 1e-8);
}

TEST(DateExtensoTest, SpanInDays)
{
    const double second = 1.0 / 86400;
    struct Case {
        double span;
        QString text;
    };
    const Case cases[] = {
        {0.5, QStringLiteral("12 hora(s), 0 segundo(s)")},
        {0, QStringLiteral("0 segundo(s)")},
        {90 * second, QStringLiteral("1 minuto(s), 30 segundo(s)")},
        {1 + (2 * 3600 + 3 * 60 + 4) * second, QStringLiteral("1 dia(s), 2 hora(s), 3 minuto(s), 4 segundo(s)")},
        {2, QStringLiteral("2 dia(s), 0 segundo(s)")},
        {3 + 5 * second, QStringLiteral("3 dia(s), 5 segundo(s)")},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTempoExtenso(c.span), c.text) << c.span;
}

TEST(DateExtensoTest, Seconds)
{
    struct Case {
        qint64 seconds;
        QString text;
    };
    const Case cases[] = {
        {3600, QStringLiteral("1 horas")},
        {90061, QStringLiteral("1 dias, 1 horas, 1 minutos, 1 segundos")},
        {0, QString()},
        {59, QStringLiteral("59 segundos")},
        {60, QStringLiteral("1 minutos")},
        {2 * 86400 + 5, QStringLiteral("2 dias, 5 segundos")},
        {86399, QStringLiteral("23 horas, 59 minutos, 59 segundos")},
        {-5, QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(DateSegundosExtenso(c.seconds), c.text) << c.seconds;
}

TEST(DateNomeTest, NamesOfTheRegionalSettings)
{
    EXPECT_EQ(DateNomeMes(0), QString());
    EXPECT_EQ(DateNomeMes(13), QString());
    EXPECT_EQ(DateNomeDia(0), QString());
    EXPECT_EQ(DateNomeDia(8), QString());
    EXPECT_EQ(DateNomeMes(3).toLower(), QStringLiteral("março"));
    EXPECT_EQ(DateNomeDia(1).toLower(), QStringLiteral("domingo"));
    EXPECT_EQ(DateNomeDia(2).toLower(), QStringLiteral("segunda-feira"));
    EXPECT_EQ(DateNomeDia(7).toLower(), QStringLiteral("sábado"));

    // Names set in the regional settings are the ones given.
    platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    const platform::TFormatSettings saved = fs;
    fs.LongMonthNames = QStringList{"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12"};
    fs.LongDayNames = QStringList{"D1", "D2", "D3", "D4", "D5", "D6", "D7"};
    EXPECT_EQ(DateNomeMes(12), QStringLiteral("M12"));
    EXPECT_EQ(DateNomeDia(1), QStringLiteral("D1"));
    fs = saved;
}
