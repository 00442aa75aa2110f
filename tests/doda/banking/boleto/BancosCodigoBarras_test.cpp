// Barcodes and typeable lines of the bank layouts, from seeded random slips: due dates on both
// sides of the 2025-02-22 factor restart (and none), values up to 99,999,999.99, nosso números up
// to the bank's width, every carteira the bank accepts. A bank adds a row to the table.
#include "doda/banking/boleto/DODaBoleto.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace doda;

namespace {

struct Banco {
    const char* nome;
    TDODaTipoCobranca tipo;
    int numero;
    std::vector<const char*> carteiras;
    // Prepares the payee; gives the nosso-número width for a carteira.
    std::function<void(TDODaCedente&, std::mt19937&)> cedente;
    std::function<int(const QString& carteira, const TDODaCedente&)> largura;
};

const std::vector<Banco>& Bancos()
{
    static const std::vector<Banco> bancos = {
        {"Bradesco", TDODaTipoCobranca::cobBradesco, 237, {"02", "04", "09", "19", "26"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("0012345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Banco do Brasil", TDODaTipoCobranca::cobBancoDoBrasil, 1, {"11", "12", "15", "16", "17", "18", "31", "51"},
         [](TDODaCedente& c, std::mt19937& g) {
             static const char* const convenios[] = {"1234", "12345", "123456", "1234567"};
             c.Convenio = QLatin1String(convenios[g() % 4]);
             c.SetAgencia(QStringLiteral("3210"));
             c.SetConta(QStringLiteral("98765"));
         },
         [](const QString& carteira, const TDODaCedente& c) {
             const qsizetype l = c.Convenio.size();
             if (l <= 4)
                 return 7;
             if (l == 5)
                 return 5;
             if (l == 6)
                 return QStringList{"12", "15", "17", "18"}.contains(carteira) ? 5 : 11;
             return 10;
         }},
        {"Caixa", TDODaTipoCobranca::cobCaixaEconomica, 104, {"RG", "SR"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QStringLiteral("01234"));
             c.CodigoCedente = QStringLiteral("123456");
             c.ResponEmissao = g() % 2 ? TDODaResponEmissao::tbBancoEmite : TDODaResponEmissao::tbCliEmite;
         },
         [](const QString&, const TDODaCedente&) { return 15; }},
        {"Banco Mercantil", TDODaTipoCobranca::cobBancoMercantil, 389, {"01", "09", "22"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.CodigoCedente = QStringLiteral("98765");
         },
         [](const QString&, const TDODaCedente&) { return 6; }},
        {"Citibank", TDODaTipoCobranca::cobCitiBank, 745, {"100", "1", "300"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetConta(QString::number(1000000000ULL + g() % 1000000000ULL));
             c.ContaDigito = QString::number(g() % 10);
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Banco da Amazônia", TDODaTipoCobranca::cobBancoDaAmazonia, 3, {"011", "021", "1"},
         [](TDODaCedente& c, std::mt19937&) {
             c.Convenio = QStringLiteral("1234");
             c.SetAgencia(QStringLiteral("123"));
             c.AgenciaDigito = QStringLiteral("4");
         },
         [](const QString& carteira, const TDODaCedente&) { return carteira == QLatin1String("1") ? 7 : 16; }},
        {"Santander", TDODaTipoCobranca::cobSantander, 33, {"101", "102", "201", "4", "5", "6"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.CodigoCedente = QString::number(1000000 + g() % 9000000);
             c.Modalidade = QStringLiteral("101");
         },
         [](const QString&, const TDODaCedente&) { return 12; }},
        {"BTG Pactual", TDODaTipoCobranca::cobBTGPactual, 208, {"01", "02"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1"));
             c.SetConta(QStringLiteral("1234567"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Pense Bank", TDODaTipoCobranca::cobPenseBankAPI, 1, {"11", "17", "18"},
         [](TDODaCedente& c, std::mt19937& g) {
             static const char* const convenios[] = {"1234", "123456", "1234567"};
             c.Convenio = QLatin1String(convenios[g() % 3]);
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("98765"));
         },
         [](const QString& carteira, const TDODaCedente& c) {
             if (c.Convenio.size() <= 4)
                 return 7;
             if (c.Convenio.size() == 7)
                 return 10;
             return carteira == QLatin1String("11") ? 11 : 5;
         }},
        {"Industrial do Brasil", TDODaTipoCobranca::cobBancoIndustrialBrasil, 604, {"110", "121"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0123"));
             c.Operacao = QStringLiteral("7654321");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Sofisa", TDODaTipoCobranca::cobBancoSofisa, 637, {"101", "102", "201"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.Operacao = QStringLiteral("7654321");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Sicoob", TDODaTipoCobranca::cobBancoSicoob, 756, {"1", "3", "9"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QStringLiteral("3069"));
             c.CodigoCedente = QString::number(100000 + g() % 900000);
             c.Modalidade = QStringLiteral("01");
         },
         [](const QString& carteira, const TDODaCedente&) { return carteira == QLatin1String("9") ? 9 : 7; }},
        {"Caixa SICOB", TDODaTipoCobranca::cobCaixaSicob, 104, {"SR", "CS", "CR", "DE"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QStringLiteral("01234"));
             c.CodigoCedente = QStringLiteral("12345678901");
             c.Convenio = g() % 2 ? QStringLiteral("870123") : QStringLiteral("123456");
             c.TipoCarteira = g() % 2 ? TDODaTipoCarteira::tctEletronica : TDODaTipoCarteira::tctSimples;
         },
         [](const QString& carteira, const TDODaCedente& c) {
             return carteira == QLatin1String("SR") && c.Convenio.startsWith(QLatin1String("870")) ? 15 : 10;
         }},
        {"Unicred RS", TDODaTipoCobranca::cobUnicredRS, 91, {"1", "21", "109"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0101"));
             c.SetConta(QStringLiteral("12345"));
             c.ContaDigito = QStringLiteral("6");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Unicred ES", TDODaTipoCobranca::cobUnicredES, 136, {"21", "11"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("3010"));
             c.SetConta(QStringLiteral("98765"));
             c.ContaDigito = QStringLiteral("4");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Ailos", TDODaTipoCobranca::cobBancoAilos, 85, {"1", "01", "17"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0101"));
             c.SetConta(QStringLiteral("1234567"));
             c.ContaDigito = QStringLiteral("8");
             c.Convenio = QStringLiteral("102030");
         },
         [](const QString&, const TDODaCedente&) { return 9; }},
        {"Banco do Brasil SICOOB", TDODaTipoCobranca::cobBancoDoBrasilSICOOB, 1, {"17", "18"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("3210"));
             c.SetConta(QStringLiteral("98765"));
             c.Convenio = QStringLiteral("1234567");
         },
         [](const QString&, const TDODaCedente&) { return 7; }},
        {"Uniprime", TDODaTipoCobranca::cobUniprime, 99, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("1234567"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Cresol SC/RS", TDODaTipoCobranca::cobBancoCresolSCRS, 237, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("01234"));
             c.SetConta(QStringLiteral("0012345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Banese", TDODaTipoCobranca::cobBanese, 47, {"1", "2"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QString::number(10 + g() % 90));
             c.SetConta(QString::number(g() % 100000000));
             c.ContaDigito = QString::number(g() % 10);
         },
         [](const QString&, const TDODaCedente&) { return 9; }},
        {"CrediSIS", TDODaTipoCobranca::cobCrediSIS, 97, {"01", "11", "17"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QString::number(g() % 10000));
             c.Convenio = QString::number(g() % 10000000);
         },
         [](const QString&, const TDODaCedente&) { return 6; }},
        {"Citibank", TDODaTipoCobranca::cobCitiBank, 745, {"100", "1", "300"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetConta(QString::number(1000000000ULL + g() % 1000000000ULL));
             c.ContaDigito = QString::number(g() % 10);
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"HSBC", TDODaTipoCobranca::cobHSBC, 399, {"CSB", "CNR"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0123"));
             c.SetConta(QStringLiteral("12345"));
             c.ContaDigito = QStringLiteral("6");
             c.CodigoCedente = QStringLiteral("1234567");
             c.Convenio = QStringLiteral("123");
         },
         [](const QString& carteira, const TDODaCedente&) { return carteira == QLatin1String("CSB") ? 5 : 13; }},
        {"Banco do Nordeste", TDODaTipoCobranca::cobBancoDoNordeste, 4, {"01", "02", "04", "05", "06", "I"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
             c.ContaDigito = QStringLiteral("6");
         },
         [](const QString&, const TDODaCedente&) { return 7; }},
        {"BRB", TDODaTipoCobranca::cobBRB, 70, {"1"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1"));
             c.SetConta(QStringLiteral("123456"));
             c.ContaDigito = QStringLiteral("7");
             c.Modalidade = QStringLiteral("1");
         },
         [](const QString&, const TDODaCedente&) { return 6; }},
        {"Bic", TDODaTipoCobranca::cobBicBanco, 237, {"09", "01"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
             c.CodigoCedente = QStringLiteral("123");
             c.Modalidade = QStringLiteral("019");
         },
         [](const QString&, const TDODaCedente&) { return 6; }},
        {"Bradesco SICOOB", TDODaTipoCobranca::cobBradescoSICOOB, 237, {"09", "02"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
             c.Convenio = QStringLiteral("12");
         },
         [](const QString&, const TDODaCedente&) { return 6; }},
        {"Banco Safra", TDODaTipoCobranca::cobBancoSafra, 422, {"1", "2"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("567"));
             c.ContaDigito = QStringLiteral("8");
         },
         [](const QString&, const TDODaCedente&) { return 9; }},
        {"Safra Bradesco", TDODaTipoCobranca::cobSafraBradesco, 237, {"09", "02"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 9; }},
        {"Banco Votorantim", TDODaTipoCobranca::cobBancoVotorantim, 655, {"500", "1"},
         [](TDODaCedente& c, std::mt19937& g) { c.Convenio = QString::number(g() % 1000000000); },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Pefisa", TDODaTipoCobranca::cobBancoPefisa, 174, {"01", "02"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.CodigoCedente = QString::number(g() % 1000000000);
             c.ResponEmissao = g() % 2 ? TDODaResponEmissao::tbBancoEmite : TDODaResponEmissao::tbCliEmite;
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Fibra", TDODaTipoCobranca::cobBancoFibra, 224, {"D", "121", "110"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QString::number(1 + g() % 9999));
             c.Operacao = QString::number(g() % 10000000);
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Sofisa Itau", TDODaTipoCobranca::cobBancoSofisaItau, 341, {"109"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
             c.ContaDigito = QStringLiteral("6");
         },
         [](const QString&, const TDODaCedente&) { return 8; }},
        {"BOCOM BBM", TDODaTipoCobranca::cobBancoBocomBBM, 237, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("0012345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"QI Tech SCD", TDODaTipoCobranca::cobBancoQITechSCD, 329, {"09"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0001"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"UY3", TDODaTipoCobranca::cobBancoUY3, 457, {"09"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0001"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Petra", TDODaTipoCobranca::cobBancoPetraBradesco, 237, {"09"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Cora", TDODaTipoCobranca::cobBancoCora, 403, {"01", "02"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.TipoInscricao = g() % 2 ? TDODaPessoaCedente::pJuridica : TDODaPessoaCedente::pFisica;
             c.SetCNPJCPF(c.TipoInscricao == TDODaPessoaCedente::pJuridica ? QStringLiteral("12345678000195")
                                                                            : QStringLiteral("12345678909"));
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Credisan", TDODaTipoCobranca::cobBancoCredisan, 89, {"1", "2"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QString::number(1 + g() % 9999));
             c.SetConta(QString::number(1 + g() % 9999999));
             c.Modalidade = QStringLiteral("01");
         },
         [](const QString&, const TDODaCedente&) { return 7; }},
        {"Sulcredi", TDODaTipoCobranca::cobBancoSulcredi, 322, {"01", "02"},
         [](TDODaCedente& c, std::mt19937& g) { c.Convenio = QString::number(g() % 10000000); },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Vortx", TDODaTipoCobranca::cobBancoVortx, 310, {"1", "2"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QString::number(1 + g() % 9999));
             c.SetConta(QString::number(1 + g() % 99999));
             c.ContaDigito = QString::number(g() % 10);
         },
         [](const QString&, const TDODaCedente&) { return 9; }},
        {"Asaas", TDODaTipoCobranca::cobBancoAsaas, 461, {"09", "01"},
         [](TDODaCedente&, std::mt19937&) {},
         [](const QString&, const TDODaCedente&) { return 9; }},
        {"ABC Brasil", TDODaTipoCobranca::cobBancoABCBrasil, 246, {"110", "121", "109"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.Operacao = QStringLiteral("1234567");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Daycoval", TDODaTipoCobranca::cobDaycoval, 707, {"116", "109", "121", "168"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.Operacao = QStringLiteral("7654321");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Sisprime", TDODaTipoCobranca::cobBancoSisprime, 84, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Pine", TDODaTipoCobranca::cobBancoPine, 643, {"112", "121"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0001"));
             c.Operacao = QStringLiteral("1234567");
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Pine Bradesco", TDODaTipoCobranca::cobBancoPineBradesco, 237, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("123456"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Unicred SC", TDODaTipoCobranca::cobUnicredSC, 237, {"109", "112"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("0101"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Alfa", TDODaTipoCobranca::cobBancoAlfa, 25, {"21", "09", "41"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
             c.ContaDigito = QStringLiteral("6");
             c.ResponEmissao = g() % 2 ? TDODaResponEmissao::tbBancoEmite : TDODaResponEmissao::tbCliEmite;
         },
         // Ten significant digits fit the free field.
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Cresol", TDODaTipoCobranca::cobBancoCresol, 133, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("01234"));
             c.SetConta(QStringLiteral("0012345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"MoneyPlus", TDODaTipoCobranca::cobMoneyPlus, 274, {"09", "19"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"C6", TDODaTipoCobranca::cobBancoC6, 336, {"10", "20"},
         [](TDODaCedente& c, std::mt19937& g) {
             c.CodigoCedente = QStringLiteral("000123456789");
             c.ResponEmissao = g() % 2 ? TDODaResponEmissao::tbBancoEmite : TDODaResponEmissao::tbCliEmite;
         },
         [](const QString&, const TDODaCedente&) { return 10; }},
        {"Rendimento", TDODaTipoCobranca::cobBancoRendimento, 633, {"09", "01"},
         [](TDODaCedente& c, std::mt19937&) {
             c.SetAgencia(QStringLiteral("1234"));
             c.SetConta(QStringLiteral("12345"));
         },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"BS2", TDODaTipoCobranca::cobBS2, 218, {"09", "41"},
         [](TDODaCedente& c, std::mt19937&) { c.CodigoCedente = QStringLiteral("12345"); },
         [](const QString&, const TDODaCedente&) { return 11; }},
        {"Sofisa through 33", TDODaTipoCobranca::cobBancoSofisaSantander, 33, {"101", "102", "201"},
         [](TDODaCedente& c, std::mt19937&) {
             c.CodigoCedente = QStringLiteral("1234567");
             c.Modalidade = QStringLiteral("101");
         },
         [](const QString&, const TDODaCedente&) { return 12; }},
    };
    return bancos;
}

// The general check digit: modulo 11 with weights 2 to 9 from the right; 0, 10 and 11 give 1.
int DigitoGeral(const QString& codigo43)
{
    int soma = 0, peso = 2;
    for (qsizetype i = codigo43.size() - 1; i >= 0; --i) {
        soma += (codigo43.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return (d == 0 || d > 9) ? 1 : d;
}

// Modulo 10 with weights 2 and 1 from the right, products above 9 adding their digits.
int Modulo10(const QString& campo)
{
    int soma = 0, peso = 2;
    for (qsizetype i = campo.size() - 1; i >= 0; --i) {
        int p = (campo.at(i).unicode() - u'0') * peso;
        soma += p > 9 ? p / 10 + p % 10 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

QString Fator(const QDate& vencimento)
{
    if (!vencimento.isValid())
        return QStringLiteral("0000");
    qint64 dias = QDate(1997, 10, 7).daysTo(vencimento);
    while (dias > 9999)
        dias -= 9000;
    return QString::number(dias).rightJustified(4, u'0');
}

} // namespace

TEST(BancosCodigoBarras, RandomSlipsGiveValidBarcodesAndTypeableLines)
{
    std::mt19937 gerador(20250222);
    for (const Banco& b : Bancos()) {
        SCOPED_TRACE(b.nome);
        for (int i = 0; i < 200; ++i) {
            TDODaBoleto boleto;
            boleto.Banco().SetTipoCobranca(b.tipo);
            b.cedente(boleto.Cedente(), gerador);
            TDODaTitulo& t = boleto.AdicionarTitulo();
            const QString carteira = QLatin1String(b.carteiras.at(gerador() % b.carteiras.size()));
            t.SetCarteira(carteira);
            const int largura = b.largura(carteira, boleto.Cedente());
            QString nosso;
            const int digitos = 1 + static_cast<int>(gerador() % largura);
            for (int d = 0; d < digitos; ++d)
                nosso += QChar(u'0' + static_cast<char16_t>(gerador() % 10));
            t.SetNossoNumero(nosso);
            // Due dates from 2020 to 2030 (both sides of the restart), one in ten without one.
            const QDate vencimento = gerador() % 10 == 0 ? QDate() : QDate(2020, 1, 1).addDays(gerador() % 4018);
            t.SetVencimento(vencimento);
            const qint64 centavos = static_cast<qint64>(gerador() % 10000000000ULL);
            t.SetValorDocumento(platform::Currency::FromRaw(centavos * 100));
            SCOPED_TRACE(QString(carteira + u'/' + nosso + u' ' + vencimento.toString(Qt::ISODate)).toStdString());

            const QString codigo = boleto.Banco().CodigoBarras44(t);
            ASSERT_EQ(codigo.size(), 44) << codigo.toStdString();
            ASSERT_TRUE(std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c.isDigit(); }));
            EXPECT_EQ(codigo.left(3).toInt(), b.numero);
            EXPECT_EQ(codigo.at(3), u'9');
            EXPECT_EQ(codigo.at(4).unicode() - u'0', DigitoGeral(codigo.left(4) + codigo.mid(5)));
            EXPECT_EQ(codigo.mid(5, 4), Fator(vencimento));
            EXPECT_EQ(codigo.mid(9, 10).toLongLong(), centavos);

            const QString linha = boleto.Banco().LinhaDigitavel(codigo, t);
            QString numeros = linha;
            numeros.remove(u'.').remove(u' ');
            ASSERT_EQ(numeros.size(), 47) << linha.toStdString();
            const QString campo1 = numeros.mid(0, 10), campo2 = numeros.mid(10, 11), campo3 = numeros.mid(21, 11);
            for (const QString& campo : {campo1, campo2, campo3})
                EXPECT_EQ(campo.right(1).toInt(), Modulo10(campo.chopped(1))) << linha.toStdString();
            const QString deVolta = campo1.left(4) + numeros.mid(32, 1) + numeros.mid(33, 14) + campo1.mid(4, 5)
                                    + campo2.left(10) + campo3.left(10);
            EXPECT_EQ(deVolta, codigo);
        }
    }
}

// A layout that builds its barcode by joining the payee's and the slip's fields gives no 30- or
// 31-digit "barcode" when they are empty: the slip is refused, not printed with a code no bank
// reads.
TEST(BancosCodigoBarras, EmptyPayeeOrOperationIsRefusedNotPrinted)
{
    for (const TDODaTipoCobranca tipo :
         {TDODaTipoCobranca::cobDaycoval, TDODaTipoCobranca::cobUniprimeNortePR, TDODaTipoCobranca::cobBancoPine,
          TDODaTipoCobranca::cobBancoPineBradesco, TDODaTipoCobranca::cobBancoSisprime}) {
        TDODaBoleto boleto;
        boleto.Banco().SetTipoCobranca(tipo);
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetVencimento(QDate(2025, 4, 10));
        t.SetValorDocumento(platform::Currency(150));
        EXPECT_THROW(boleto.Banco().CodigoBarras44(t), EDODaBoleto) << TipoCobrancaToStr(tipo).toStdString();
    }

    // Daycoval with the payee filled in but no operation.
    TDODaBoleto boleto;
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobDaycoval);
    TDODaCedente& ced = boleto.Cedente();
    ced.SetAgencia(QStringLiteral("1234"));
    ced.AgenciaDigito = QStringLiteral("5");
    ced.SetConta(QStringLiteral("1234567"));
    ced.ContaDigito = QStringLiteral("8");
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("121"));
    t.SetNossoNumero(QStringLiteral("0000012345"));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency(150));
    for (const char* operacao : {"", "123456", "12345678", "12A4567"}) {
        ced.Operacao = QString::fromLatin1(operacao);
        try {
            boleto.Banco().CodigoBarras44(t);
            ADD_FAILURE() << "operation \"" << operacao << "\" accepted";
        } catch (const EDODaBoleto& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Banco Daycoval requer a Operação do Cedente com 7 dígitos (informado: \"") +
                                       QString::fromLatin1(operacao) + QStringLiteral("\")."));
        }
    }
    ced.Operacao = QStringLiteral("7654321");
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).size(), 44);
}

// The registering service of Banco do Brasil numbers slips under a 7-digit agreement only, and
// says so instead of failing on the width of the free field.
TEST(BancosCodigoBarras, BancoDoBrasilApiNeedsASevenDigitAgreement)
{
    TDODaBoleto boleto;
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDoBrasilAPI);
    boleto.Cedente().SetAgencia(QStringLiteral("3210"));
    boleto.Cedente().SetConta(QStringLiteral("98765"));
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("17"));
    t.SetNossoNumero(QStringLiteral("0000012345"));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency(150));
    boleto.Cedente().Convenio = QStringLiteral("123456");
    try {
        boleto.Banco().CodigoBarras44(t);
        ADD_FAILURE() << "a 6-digit agreement was accepted";
    } catch (const EDODaBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Banco do Brasil API requer o Convênio do Cedente com 7 dígitos (informado: \"123456\")."));
    }
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).size(), 44);
}
