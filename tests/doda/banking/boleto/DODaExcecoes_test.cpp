#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "doda/banking/pix/DODaPIXSchemasCob.h"
#include "doda/common/DODaException.h"

#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;

TEST(DODaExcecoes, SlipAndPixErrorsShareTheLibraryBaseAndTheValidatorsMessages)
{
    TDODaBoleto boleto;
    EXPECT_EQ(MessageOf<doda::EDODaException>([&] { boleto.Cedente().SetCNPJCPF(QStringLiteral("11222333000182")); }),
              QStringLiteral("CNPJ inválido. Dígito verificador incorreto. (11222333000182)"));

    TDODaPIXDevedor devedor{QStringLiteral("devedor")};
    EXPECT_EQ(MessageOf<doda::EDODaException>([&] { devedor.Setcpf(QStringLiteral("529.982.247-24")); }),
              QStringLiteral("CPF inválido. Dígito verificador incorreto. (52998224724)"));
    EXPECT_EQ(MessageOf<doda::EDODaException>([&] { devedor.Setcnpj(QStringLiteral("11111111111111")); }),
              QStringLiteral("CNPJ inválido. (11111111111111)"));
}
