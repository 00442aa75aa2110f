// Bank facade, bank selection, the layout base's neutral operations and the occurrence kinds.
#include "doda/banking/banks/DODaBancoAilos.h"
#include "doda/banking/banks/DODaBancoAsaas.h"
#include "doda/banking/banks/DODaBancoCora.h"
#include "doda/banking/banks/DODaBancoCredisan.h"
#include "doda/banking/banks/DODaBancoFibra.h"
#include "doda/banking/banks/DODaBancoMultiplicaBradesco.h"
#include "doda/banking/banks/DODaBancoPefisa.h"
#include "doda/banking/banks/DODaBancoPetraBradesco.h"
#include "doda/banking/banks/DODaBancoQITechSCD.h"
#include "doda/banking/banks/DODaBancoSulcredi.h"
#include "doda/banking/banks/DODaBancoUY3.h"
#include "doda/banking/banks/DODaBancoVortx.h"
#include "doda/banking/banks/DODaBancoVotorantim.h"
#include "doda/banking/banks/DODaBancoAmazonia.h"
#include "doda/banking/banks/DODaBancoAthenaBradesco.h"
#include "doda/banking/banks/DODaBancoBRB.h"
#include "doda/banking/banks/DODaBancoBS2.h"
#include "doda/banking/banks/DODaBancoBTGPactual.h"
#include "doda/banking/banks/DODaBancoC6.h"
#include "doda/banking/banks/DODaBancoIndustrialBrasil.h"
#include "doda/banking/banks/DODaBancoInter.h"
#include "doda/banking/banks/DODaBancoOriginal.h"
#include "doda/banking/banks/DODaBancoPenseBank.h"
#include "doda/banking/banks/DODaBancoRendimento.h"
#include "doda/banking/banks/DODaBancoSofisa.h"
#include "doda/banking/banks/DODaBancoSofisaSantander.h"
#include "doda/banking/banks/DODaBancoBic.h"
#include "doda/banking/banks/DODaBancoBocomBBM.h"
#include "doda/banking/banks/DODaBancoBradesco.h"
#include "doda/banking/banks/DODaBancoBradescoSICOOB.h"
#include "doda/banking/banks/DODaBancoBrasil.h"
#include "doda/banking/banks/DODaBancoBrasilSicoob.h"
#include "doda/banking/banks/DODaBancoCaixa.h"
#include "doda/banking/banks/DODaBancoCaixaSICOB.h"
#include "doda/banking/banks/DODaBancoCresol.h"
#include "doda/banking/banks/DODaBancoCresolSCRS.h"
#include "doda/banking/banks/DODaBancoHSBC.h"
#include "doda/banking/banks/DODaBancoMercantil.h"
#include "doda/banking/banks/DODaBancoNordeste.h"
#include "doda/banking/banks/DODaBancoPineBradesco.h"
#include "doda/banking/banks/DODaBancoSantander.h"
#include "doda/banking/banks/DODaBancoSicoob.h"
#include "doda/banking/banks/DODaBancoSafra.h"
#include "doda/banking/banks/DODaBancoSafraBradesco.h"
#include "doda/banking/banks/DODaBancoSisprime.h"
#include "doda/banking/banks/DODaBancoSofisaItau.h"
#include "doda/banking/banks/DODaBancoUnicredES.h"
#include "doda/banking/banks/DODaBancoUniprime.h"
#include "doda/banking/banks/DODaBancoUnicredRS.h"
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include "support/message_of.h"

using namespace doda;

TEST(DODaBanco, GetTipoCobrancaFromBankNumberAndCarteira)
{
    const struct {
        int numero;
        const char* carteira;
        TDODaTipoCobranca tipo;
    } casos[] = {
        {637, "109", TDODaTipoCobranca::cobBancoSofisaItau},
        {637, "121", TDODaTipoCobranca::cobBancoSofisa},
        {637, "1", TDODaTipoCobranca::cobBancoSofisaSantander},
        {643, "0", TDODaTipoCobranca::cobBancoPine},
        {643, "9", TDODaTipoCobranca::cobBancoPineBradesco},
        {1, "", TDODaTipoCobranca::cobBancoDoBrasil},
        {8, "", TDODaTipoCobranca::cobSantander},
        {353, "", TDODaTipoCobranca::cobSantander},
        {85, "", TDODaTipoCobranca::cobBancoCECRED},
        {756, "", TDODaTipoCobranca::cobBancoob},
        {748, "", TDODaTipoCobranca::cobSicred},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TDODaBoleto::GetTipoCobranca(c.numero, QLatin1String(c.carteira)), c.tipo) << c.numero;

    EXPECT_EQ(MessageOf<EDODaBoleto>([] { TDODaBoleto::GetTipoCobranca(0, QStringLiteral("0")); }),
              QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 0"));
    EXPECT_THROW(TDODaBoleto::GetTipoCobranca(637, QStringLiteral("RG")), platform::Exception);
    // Other banks do not look at the carteira.
    EXPECT_EQ(TDODaBoleto::GetTipoCobranca(341, QStringLiteral("RG")), TDODaTipoCobranca::cobItau);
}

TEST(DODaBanco, SwitchingKindReplacesTheLayoutAndNotifiesOnce)
{
    TDODaBoleto boleto;
    std::vector<TDODaBanco*> avisos;
    boleto.OnQuandoAlterarBanco = [&](TDODaBanco* sender) { avisos.push_back(sender); };
    TDODaBanco& banco = boleto.Banco();
    EXPECT_EQ(banco.TipoCobranca(), TDODaTipoCobranca::cobNenhum);
    EXPECT_EQ(banco.Numero(), 0);
    EXPECT_EQ(banco.Nome(), QStringLiteral("Não definido"));

    banco.SetTipoCobranca(TDODaTipoCobranca::cobBradesco);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], &banco);
    EXPECT_EQ(banco.Numero(), 237);
    EXPECT_EQ(banco.LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do BRADESCO"));
    const TDODaBancoClass* layout = &banco.BancoClass();
    banco.SetTipoCobranca(TDODaTipoCobranca::cobBradesco);
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(&banco.BancoClass(), layout);

    // Default place-of-payment text follows the bank; a user's text stays.
    banco.SetTipoCobranca(TDODaTipoCobranca::cobItau);
    EXPECT_EQ(banco.LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do BANCO ITAU SA"));
    banco.SetLocalPagamento(QStringLiteral("Pagável em qualquer banco \r\n"));
    banco.SetTipoCobranca(TDODaTipoCobranca::cobBradesco);
    EXPECT_EQ(banco.LocalPagamento(), QStringLiteral("Pagável em qualquer banco"));
    EXPECT_EQ(avisos.size(), 3u);

    banco.SetTipoCobranca(TDODaTipoCobranca::cobBancoSisprimeAPI);
    EXPECT_EQ(typeid(banco.BancoClass()), typeid(TDODaBancoClass));
    EXPECT_EQ(banco.Numero(), 0);
}

TEST(DODaBanco, EveryKindBuildsItsLayoutWithItsConstants)
{
    TDODaBoleto boleto;
    TDODaBanco& banco = boleto.Banco();
    for (int i = 0; i < TDODaTipoCobrancaCount; ++i) {
        banco.SetTipoCobranca(static_cast<TDODaTipoCobranca>(i));
        const bool bare = i == 0 || i == TDODaTipoCobrancaCount - 1;
        EXPECT_EQ(banco.Numero() == 0, bare) << TipoCobrancaToStr(banco.TipoCobranca()).toStdString();
    }
    const struct {
        TDODaTipoCobranca tipo;
        const std::type_info& classe;
        int numero, digito, nossoNum, agencia, conta, carteira, correspondente;
        const char* nome;
    } casos[] = {
        {TDODaTipoCobranca::cobBancoAthenaBradesco, typeid(TDODaBancoAthenaBradesco), 237, 2, 11, 4, 7, 2, 0, "BRADESCO"},
        {TDODaTipoCobranca::cobBancoDoBrasilWS, typeid(TDODaBancoBrasil), 1, 9, 0, 4, 12, 2, 0, "Banco do Brasil"},
        {TDODaTipoCobranca::cobBancoPineBradesco, typeid(TDODaBancoPineBradesco), 237, 2, 11, 4, 6, 2, 643, "Bradesco"},
        {TDODaTipoCobranca::cobBancoSofisaItau, typeid(TDODaBancoSofisaItau), 341, 7, 8, 4, 5, 3, 637, "BANCO SOFISA SA"},
        {TDODaTipoCobranca::cobBancoCresol, typeid(TDODaBancoCresol), 133, 3, 11, 5, 7, 2, 0, "Cresol"},
        {TDODaTipoCobranca::cobBancoBocomBBM, typeid(TDODaBancoBocomBBM), 237, 2, 11, 4, 7, 2, 107, "BRADESCO"},
        {TDODaTipoCobranca::cobUniprimeNortePR, typeid(TDODaBancoSisprime), 84, 1, 11, 4, 7, 2, 0, "SISPRIME"},
        {TDODaTipoCobranca::cobBancoMercantil, typeid(TDODaBancoMercantil), 389, 1, 6, 4, 10, 2, 0, "Banco Mercantil"},
        {TDODaTipoCobranca::cobBradesco, typeid(TDODaBancoBradesco), 237, 2, 11, 4, 7, 2, 0, "BRADESCO"},
        {TDODaTipoCobranca::cobBancoDoBrasil, typeid(TDODaBancoBrasil), 1, 9, 0, 4, 12, 2, 0, "Banco do Brasil"},
        {TDODaTipoCobranca::cobCaixaEconomica, typeid(TDODaCaixaEconomica), 104, 0, 15, 5, 10, 2, 0, "Caixa Economica Federal"},
        {TDODaTipoCobranca::cobBancoDaAmazonia, typeid(TDODaBancoAmazonia), 3, 5, 16, 3, 7, 3, 0, "Banco da Amazônia"},
        {TDODaTipoCobranca::cobBancoDoBrasilAPI, typeid(TDODaBancoBrasil), 1, 9, 0, 4, 12, 2, 0, "Banco do Brasil"},
        {TDODaTipoCobranca::cobSantander, typeid(TDODaBancoSantander), 33, 7, 12, 4, 11, 3, 0, "BANCO SANTANDER"},
        {TDODaTipoCobranca::cobBancoSicoob, typeid(TDODaBancoSicoob), 756, 0, 9, 4, 12, 1, 0, "SICOOB"},
        {TDODaTipoCobranca::cobBancoob, typeid(TDODaBancoSicoob), 756, 0, 9, 4, 12, 1, 0, "SICOOB"},
        {TDODaTipoCobranca::cobCaixaSicob, typeid(TDODaCaixaEconomicaSICOB), 104, 0, 0, 5, 8, 0, 0, "Caixa Economica Federal"},
        {TDODaTipoCobranca::cobUnicredRS, typeid(TDODaBancoUnicredRS), 91, 4, 10, 4, 7, 3, 0, "UNICRED"},
        {TDODaTipoCobranca::cobUnicredES, typeid(TDODaBancoUnicredES), 136, 8, 10, 4, 10, 2, 0, "UNICRED DO BRASIL"},
        {TDODaTipoCobranca::cobBancoCresolSCRS, typeid(TDODaBancoCresolSCRS), 237, 2, 11, 5, 7, 2, 133, "Bradesco"},
        {TDODaTipoCobranca::cobBancoCECRED, typeid(TDODaBancoAilos), 85, 0, 17, 4, 8, 2, 0, "AILOS"},
        {TDODaTipoCobranca::cobBancoAilos, typeid(TDODaBancoAilos), 85, 0, 17, 4, 8, 2, 0, "AILOS"},
        {TDODaTipoCobranca::cobBancoDoBrasilSICOOB, typeid(TDODaBancoBrasilSICOOB), 1, 9, 7, 4, 8, 2, 756, "Banco do Brasil"},
        {TDODaTipoCobranca::cobUniprime, typeid(TDODaBancoUniprime), 99, 10, 11, 4, 7, 2, 0, "Uniprime"},
        {TDODaTipoCobranca::cobHSBC, typeid(TDODaBancoHSBC), 399, 9, 13, 4, 5, 3, 0, "HSBC"},
        {TDODaTipoCobranca::cobBancoDoNordeste, typeid(TDODaBancoNordeste), 4, 3, 7, 4, 7, 2, 0, "Banco do Nordeste"},
        {TDODaTipoCobranca::cobBRB, typeid(TDODaBancoBRB), 70, 1, 12, 3, 6, 3, 0, "BRB"},
        {TDODaTipoCobranca::cobBicBanco, typeid(TDODaBancoBic), 237, 2, 6, 4, 7, 2, 0, "Bradesco"},
        {TDODaTipoCobranca::cobBradescoSICOOB, typeid(TDODaBancoBradescoSICOOB), 237, 2, 6, 4, 7, 2, 756, "Bradesco"},
        {TDODaTipoCobranca::cobBancoSafra, typeid(TDODaBancoSafra), 422, 7, 9, 5, 8, 1, 0, "Banco Safra"},
        {TDODaTipoCobranca::cobSafraBradesco, typeid(TDODaBancoSafraBradesco), 237, 2, 9, 4, 7, 2, 422, "Banco Safra"},
        {TDODaTipoCobranca::cobBancoVotorantim, typeid(TDODaBancoVotorantim), 655, 6, 10, 5, 10, 3, 0, "Banco Votorantim"},
        {TDODaTipoCobranca::cobBancoPefisa, typeid(TDODaBancoPefisa), 174, 0, 10, 4, 12, 2, 0, "PEFISA"},
        {TDODaTipoCobranca::cobBancoFibra, typeid(TDODaBancoFibra), 224, 0, 10, 4, 9, 3, 0, "FIBRA"},
        {TDODaTipoCobranca::cobBancoMultiplicaBradesco, typeid(TDODaBancoMultiplicaBradesco), 237, 2, 11, 4, 7, 2, 0, "BRADESCO"},
        {TDODaTipoCobranca::cobBancoPetraBradesco, typeid(TDODaBancoPetraBradesco), 237, 2, 11, 4, 7, 2, 0, "BRADESCO"},
        {TDODaTipoCobranca::cobBancoQITechSCD, typeid(TDODaBancoQITechSCD), 329, 2, 11, 4, 7, 2, 0, "QI SCD"},
        {TDODaTipoCobranca::cobBancoUY3, typeid(TDODaBancoUY3), 457, 2, 11, 4, 7, 2, 0, "UY3"},
        {TDODaTipoCobranca::cobBancoCora, typeid(TDODaBancoCora), 403, 9, 10, 4, 10, 2, 0, "CORA"},
        {TDODaTipoCobranca::cobBancoCredisan, typeid(TDODaBancoCredisan), 89, 2, 7, 4, 7, 1, 0, "CREDISANCED"},
        {TDODaTipoCobranca::cobBancoAsaas, typeid(TDODaBancoAsaas), 461, 8, 9, 4, 7, 2, 0, "ASAAS"},
        {TDODaTipoCobranca::cobBancoSulcredi, typeid(TDODaBancoSulcredi), 322, 0, 11, 4, 5, 2, 0, "SULCREDI"},
        {TDODaTipoCobranca::cobBancoVortx, typeid(TDODaBancoVortx), 310, 7, 11, 4, 9, 3, 0, "VORTX"},
        {TDODaTipoCobranca::cobBancoC6, typeid(TDODaBancoC6), 336, 0, 10, 4, 11, 2, 0, "C6BANK"},
        {TDODaTipoCobranca::cobBancoRendimento, typeid(TDODaBancoRendimento), 633, 2, 11, 4, 7, 2, 0, "RENDIMENTO"},
        {TDODaTipoCobranca::cobBancoInter, typeid(TDODaBancoInter), 77, 9, 11, 4, 9, 3, 0, "INTER"},
        {TDODaTipoCobranca::cobBS2, typeid(TDODaBancoBS2), 218, 6, 11, 4, 8, 2, 0, "Banco Bs2"},
        {TDODaTipoCobranca::cobBancoSofisaSantander, typeid(TDODaBancoSofisaSantander), 33, 7, 12, 4, 10, 4, 637, "Banco Sofisa"},
        {TDODaTipoCobranca::cobBTGPactual, typeid(TDODaBancoBTGPactual), 208, 1, 11, 4, 7, 2, 0, "BTG Pactual"},
        {TDODaTipoCobranca::cobPenseBankAPI, typeid(TDODaBancoPenseBank), 1, 9, 0, 4, 12, 2, 0, "Pense Bank"},
        {TDODaTipoCobranca::cobBancoIndustrialBrasil, typeid(TDODaBancoIndustrialBrasil), 604, 1, 10, 4, 7, 3, 0, "BCO INDUSTRIAL"},
        {TDODaTipoCobranca::cobBancoOriginal, typeid(TDODaBancoOriginal), 212, 7, 10, 4, 7, 3, 0, "ORIGINAL"},
        {TDODaTipoCobranca::cobBancoSofisa, typeid(TDODaBancoSofisa), 637, 9, 10, 4, 10, 3, 0, "Banco Sofisa"},
    };
    for (const auto& c : casos) {
        banco.SetTipoCobranca(c.tipo);
        const TDODaBancoClass& l = banco.BancoClass();
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(typeid(l), c.classe);
        EXPECT_EQ(banco.Numero(), c.numero);
        EXPECT_EQ(banco.Digito(), c.digito);
        EXPECT_EQ(banco.TamanhoMaximoNossoNum(), c.nossoNum);
        EXPECT_EQ(banco.TamanhoAgencia(), c.agencia);
        EXPECT_EQ(banco.TamanhoConta(), c.conta);
        EXPECT_EQ(banco.TamanhoCarteira(), c.carteira);
        EXPECT_EQ(banco.NumeroCorrespondente(), c.correspondente);
        EXPECT_EQ(banco.Nome(), QString::fromUtf8(c.nome));
    }
    banco.SetTipoCobranca(TDODaTipoCobranca::cobBradesco);
    EXPECT_EQ(banco.DensidadeGravacao(), QStringLiteral("06250"));
    EXPECT_EQ(banco.CodigosMoraAceitos(), QStringLiteral("123"));
    banco.SetTipoCobranca(TDODaTipoCobranca::cobBancoCresol);
    EXPECT_EQ(banco.LayoutVersaoArquivo(), 84);
    EXPECT_EQ(banco.LayoutVersaoLote(), 42);
}

TEST(DODaBanco, BaseLayoutNeutralAnswers)
{
    TDODaBoleto boleto;
    TDODaBancoClass& l = boleto.Banco().BancoClass();
    TDODaTitulo& titulo = boleto.AdicionarTitulo();

    EXPECT_EQ(l.DescricaoTipoOcorrencia(TDODaTipoOcorrencia::toRetornoLiquidado), QString());
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(6), TDODaTipoOcorrencia::toRemessaRegistrar);
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia::toRemessaBaixar), QStringLiteral("01"));
    EXPECT_EQ(l.MontarCampoLivre(titulo), QString());
    EXPECT_EQ(titulo.OcorrenciaOriginal().Descricao(), QString());
    EXPECT_EQ(l.CodigoCarteira(7), QStringLiteral("7"));
    EXPECT_EQ(l.CodigoCarteira(8), QStringLiteral("0"));

    // Document-kind codes depend on the remittance layout.
    titulo.EspecieDoc = QStringLiteral("dm");
    EXPECT_EQ(l.CodigoEspecieDocumento(titulo), QStringLiteral("01"));
    titulo.EspecieDoc = QStringLiteral("XYZ");
    EXPECT_EQ(l.CodigoEspecieDocumento(titulo), QStringLiteral("XYZ"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { l.DefinePosicaoContaDigitoRetorno(); }),
              QStringLiteral("Método DefinePosicaoContaDigitoRetorno  não implementado CNAB400!"));
    EXPECT_EQ(l.PosicaoNossoNumeroRetorno(), 71);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.CodigoEspecieDocumento(titulo), QStringLiteral("99"));
    titulo.EspecieDoc = QStringLiteral("dm");
    EXPECT_EQ(l.CodigoEspecieDocumento(titulo), QStringLiteral("02"));
    titulo.EspecieDoc = QStringLiteral("CPR");
    EXPECT_EQ(l.CodigoEspecieDocumento(titulo), QStringLiteral("25"));
    EXPECT_EQ(l.DefinePosicaoContaDigitoRetorno(), 71);
    EXPECT_EQ(l.DefinePosicaoAgenciaDigiretorno(), 58);
    EXPECT_EQ(l.PosicaoNossoNumeroRetorno(), 46);

    titulo.ValorMoraJuros = 1.5;
    EXPECT_EQ(l.FormatarValorMoraJuros(13, titulo), QStringLiteral("0000000000150"));
    l.CasasDecimaisMoraJuros = 0;
    EXPECT_EQ(l.FormatarValorMoraJuros(13, titulo), QStringLiteral("0000000000002"));
    titulo.ValorMoraJuros = 2.5;
    EXPECT_EQ(l.FormatarValorMoraJuros(3, titulo), QStringLiteral("002"));

    TDODaCedente& cedente = boleto.Cedente();
    cedente.SetAgencia(QStringLiteral("1234"));
    cedente.AgenciaDigito = QStringLiteral("5");
    cedente.SetConta(QStringLiteral("67890"));
    cedente.ContaDigito = QStringLiteral("1");
    boleto.Banco().BancoClass().TamanhoConta = 5;
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(titulo), QStringLiteral("1234-5/0000067890-1"));

    EXPECT_EQ(l.ComplementoHeaderCNAB240().size(), 69);
    EXPECT_EQ(l.ExtrairDataOcorrenciaRetorno(QString(137, u' ') + QStringLiteral("01022025")),
              QStringLiteral("01/02/2025"));
}

TEST(DODaBanco, BaseValidationsOfThePayee)
{
    TDODaBoleto boleto;
    TDODaBancoClass& l = boleto.Banco().BancoClass();
    const struct {
        std::function<void()> validar;
        const char* mensagem;
    } casos[] = {
        {[&] { l.ValidarAgencia(); }, "Agência não informada"},
        {[&] { l.ValidarDigitoAgencia(); }, "Dígito da agência não informado"},
        {[&] { l.ValidarConta(); }, "Conta não informada"},
        {[&] { l.ValidarDigitoConta(); }, "Dígito da conta não informado"},
        {[&] { l.ValidarNomeCedente(); }, "Nome do cedente não informado"},
        {[&] { l.ValidarIndicadorSituacao(); }, "IndicadorSituacao não informado"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MessageOf<EDODaBoleto>(c.validar), QString::fromUtf8(c.mensagem));
    boleto.Configuracoes().WebService().Filtro().IndicadorSituacao = 1;
    EXPECT_NO_THROW(l.ValidarIndicadorSituacao());
}

TEST(DODaBanco, OccurrenceOrdinalsMarkTheRuns)
{
    EXPECT_EQ(TDODaTipoOcorrenciaCount, 346);
    EXPECT_EQ(int(TDODaTipoOcorrencia::toRemessaRegistrar), 0);
    EXPECT_EQ(int(TDODaTipoOcorrencia::toRemessaHibrido), 90);
    EXPECT_EQ(int(TDODaTipoOcorrencia::toRetornoAbatimentoCancelado), 91);
    EXPECT_EQ(int(TDODaTipoOcorrencia::toRetornoVencimentoAlterado), 295);
    EXPECT_EQ(int(TDODaTipoOcorrencia::toTipoOcorrenciaNenhum), 302);
    EXPECT_EQ(int(TDODaTipoOcorrencia::toRetornoConfirmacaoInstrucaoAnuencia), 345);
    EXPECT_EQ(sizeof(TDODaTipoOcorrencia), 2u);
    EXPECT_EQ(TipoOcorrenciaToStr(TDODaTipoOcorrencia::toTipoOcorrenciaNenhum), QStringLiteral("toTipoOcorrenciaNenhum"));

    EXPECT_EQ(TDODaTipoCobrancaCount, 69);
    EXPECT_EQ(int(TDODaTipoCobranca::cobBancoPetraBradesco), 67);
    TDODaTipoCobranca tipo{};
    ASSERT_TRUE(StrToTipoCobranca(QStringLiteral("cobBancoCora"), tipo));
    EXPECT_EQ(tipo, TDODaTipoCobranca::cobBancoCora);
    EXPECT_FALSE(StrToTipoCobranca(QStringLiteral("cobXYZ"), tipo));
}
