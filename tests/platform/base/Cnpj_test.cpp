#include "platform/base/Cnpj.h"

#include <gtest/gtest.h>

using platform::CnpjReason;

// Every answer of the rule, with the text as given quoted back in the reason.
TEST(Cnpj, ReasonNamesWhatIsWrong)
{
    const struct { const char* doc; const char* reason; } cases[] = {
        {"11.222.333/0001-81", ""},
        {" 11222333000181 ", ""},
        {"12abc34501de35", ""}, // alphanumeric form, letters taken upper-case
        {"", "CNPJ não informado"},
        {"./-", "CNPJ não informado"},
        {"11.222.333/0001-8", "CNPJ deve ter 14 caracteres. (11.222.333/0001-8)"},
        {"112223330001811", "CNPJ deve ter 14 caracteres. (112223330001811)"},
        {"112223330001AB", "CNPJ com caracteres inválidos. (112223330001AB)"},
        {"11222333000\xc3\xa9" "81", "CNPJ com caracteres inválidos. (11222333000\xc3\xa9" "81)"},
        {"00.000.000/0000-00", "CNPJ inválido. (00.000.000/0000-00)"},
        {"11222333000182", "CNPJ inválido. Dígito verificador incorreto. (11222333000182)"},
        {"11222333000171", "CNPJ inválido. Dígito verificador incorreto. (11222333000171)"},
        {"12ABC34501DE36", "CNPJ inválido. Dígito verificador incorreto. (12ABC34501DE36)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CnpjReason(QString::fromUtf8(c.doc)), QString::fromUtf8(c.reason)) << c.doc;
}
