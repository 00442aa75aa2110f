#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "doda/banking/pix/DODaPIXSchemasCob.h"
#include "platform/DODaException.h"

#include <gtest/gtest.h>

using namespace doda;

namespace {

// The message of the library error raised by the action, caught through the one DODa base.
template <typename F>
QString ErroDODa(F action)
{
    try {
        action();
    } catch (const platform::EDODaException& e) {
        return e.message();
    }
    return QStringLiteral("<nenhum erro>");
}

} // namespace

TEST(DODaExcecoes, SlipAndPixErrorsShareTheLibraryBaseAndTheValidatorsMessages)
{
    TDODaBoleto boleto;
    EXPECT_EQ(ErroDODa([&] { boleto.Cedente().SetCNPJCPF(QStringLiteral("11222333000182")); }),
              QStringLiteral("CNPJ inválido. Dígito verificador incorreto. (11222333000182)"));

    TDODaPIXDevedor devedor{QStringLiteral("devedor")};
    EXPECT_EQ(ErroDODa([&] { devedor.Setcpf(QStringLiteral("529.982.247-24")); }),
              QStringLiteral("CPF inválido. Dígito verificador incorreto. (52998224724)"));
    EXPECT_EQ(ErroDODa([&] { devedor.Setcnpj(QStringLiteral("11111111111111")); }),
              QStringLiteral("CNPJ inválido. (11111111111111)"));
}
