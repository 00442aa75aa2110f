// Banco Daycoval (707): the modulo-10 digit with and without the agency, the barcode, the remittance
// file name, the CNAB 400 records chosen by LayoutVersaoLote, the return reader whose nosso-número
// columns follow LayoutVersaoArquivo, and the code tables.
#include "doda/banking/banks/DODaBancoDaycoval.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoDaycoval& Daycoval(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobDaycoval);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.TipoInscricao = TDODaPessoaCedente::pJuridica;
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.CodigoCedente = QStringLiteral("70701234");
    c.Operacao = QStringLiteral("7654321");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 15), QTime(9, 0, 0)); };
    return dynamic_cast<TDODaBancoDaycoval&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, const char* nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.DataDocumento = QDate(2025, 3, 15);
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.SeuNumero = QStringLiteral("PED-1");
    t.NumeroDocumento = QStringLiteral("NF-1");
    t.Sacado().Pessoa = TDODaPessoa::pJuridica;
    t.Sacado().NomeSacado = QStringLiteral("Comércio Serrano");
    t.Sacado().CNPJCPF = QStringLiteral("33.000.167/0001-01");
    t.Sacado().CEP = QStringLiteral("01310-100");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData(doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    boleto.LerRetorno(&in);
}

QString Header()
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("70701234"));
    Put(h, 47, QStringLiteral("LOJA DO ARQUIVO"));
    Put(h, 77, QStringLiteral("707BANCO DAYCOVAL"));
    Put(h, 95, QStringLiteral("160325"));
    Put(h, 109, QStringLiteral("00012"));
    return h;
}

QString Detalhe(const char* ocorrencia, const char* motivos = "")
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 38, QStringLiteral("PED-1"));
    Put(d, 63, QStringLiteral("12345678901"));
    Put(d, 83, QStringLiteral("116"));
    Put(d, 86, QStringLiteral("987654321"));
    Put(d, 95, QStringLiteral("0000000000001"));
    Put(d, 108, QStringLiteral("5"));
    Put(d, 109, QLatin1String(ocorrencia));
    Put(d, 111, QStringLiteral("160325"));
    Put(d, 117, QStringLiteral("NF-1"));
    Put(d, 147, QStringLiteral("100425"));
    Put(d, 153, QStringLiteral("0000000015050"));
    Put(d, 166, QStringLiteral("3410123"));
    Put(d, 254, QStringLiteral("0000000015050"));
    Put(d, 378, QLatin1String(motivos));
    return d;
}

QString Trailer()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoDaycoval, CheckTextDigitPrintedFormsAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoDaycoval& l = Daycoval(boleto);
    const struct {
        const char *carteira, *texto, *formatado;
    } casos[] = {
        // Carteiras of the list leave the agency out; the weighted sums are 21 and 40.
        {"116", "1160000012345", "116/0000012345-9"},
        {"109", "12341090000012345", "109/0000012345-0"},
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.carteira, "12345");
        EXPECT_EQ(l.MontarTextoCalculoNossoNumero(t), QLatin1String(c.texto));
        EXPECT_EQ(l.NossoNumeroFormatado(t), QLatin1String(c.formatado));
    }
    TDODaTitulo& t = boleto.ListadeBoletos(1);
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/1234567-8"));
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    const QString codigo = l.CodigoBarras44(t);
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("7079"));
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000015050"));
    EXPECT_EQ(codigo.right(25), QStringLiteral("1234" "109" "7654321" "0000012345" "0"));
}

TEST(BancoDaycoval, RemittanceFileNameCountsFreeNames)
{
    TDODaBoleto boleto;
    TDODaBancoDaycoval& l = Daycoval(boleto);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    boleto.DirArqRemessa = pasta.path();
    EXPECT_EQ(l.NomeArquivoRemessa(), pasta.filePath(QStringLiteral("2HQ15031.txt")));
    QFile ocupado(pasta.filePath(QStringLiteral("2HQ15031.txt")));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();
    EXPECT_EQ(l.NomeArquivoRemessa(), pasta.filePath(QStringLiteral("2HQ15032.txt")));
    boleto.PrefixArqRemessa = QStringLiteral("DAY");
    EXPECT_EQ(l.NomeArquivoRemessa(), pasta.filePath(QStringLiteral("DAY15031.txt")));
    boleto.NomeArqRemessa = QStringLiteral("2HQ15031.txt");
    EXPECT_EQ(l.NomeArquivoRemessa(), pasta.filePath(QStringLiteral("2HQ15031.txt")));
}

TEST(BancoDaycoval, RemittanceRecordsByModality)
{
    const struct {
        int versaoLote;
        const char *carteira, *nossoBanco;
    } casos[] = {{0, "6", "             "}, {3, "3", "             "}, {4, "4", "0000000012345"}};
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Daycoval(boleto);
        boleto.Banco().SetLayoutVersaoLote(c.versaoLote);
        TDODaTitulo& t = Titulo(boleto, "116", "12345");
        t.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três"),
                                 QStringLiteral("quatro"), QStringLiteral("cinco"), QStringLiteral("seis")};
        t.ValorDesconto = platform::Currency::FromString(QStringLiteral("5.00"), u'.');
        TDODaDadosNFe& n = t.ListaDadosNFe().New();
        n.NumNFe = QStringLiteral("301");
        n.ValorNFe = platform::Currency::FromString(QStringLiteral("150.50"), u'.');
        n.EmissaoNFe = QDate(2025, 3, 1);
        n.ChaveNFe = QStringLiteral("4225");
        TDODaTitulo& s = Titulo(boleto, "109", "2");
        s.NumeroDocumento.clear();
        s.SeuNumero = QStringLiteral("SEU-2");
        s.EspecieDoc = QStringLiteral("np");
        s.Sacado().Pessoa = TDODaPessoa::pOutras;
        s.Sacado().CEP = QStringLiteral("123");

        const QStringList l = Remessa(boleto);
        SCOPED_TRACE(c.versaoLote);
        ASSERT_EQ(l.size(), 6); // header, detail, message, invoice, detail, trailer
        for (int i = 0; i < l.size(); ++i) {
            ASSERT_EQ(l[i].size(), 400) << i;
            EXPECT_EQ(Col(l[i], 395, 400).toInt(), i + 1);
        }
        EXPECT_EQ(Col(l[0], 27, 46).trimmed(), QStringLiteral("70701234"));
        EXPECT_EQ(Col(l[0], 77, 94), QStringLiteral("707BANCO DAYCOVAL "));
        EXPECT_EQ(Col(l[1], 1, 17), QStringLiteral("10211222333000181"));
        EXPECT_EQ(Col(l[1], 63, 83), QStringLiteral("00012345") + QLatin1String(c.nossoBanco));
        EXPECT_EQ(Col(l[1], 108, 110), QLatin1String(c.carteira) + QStringLiteral("01"));
        EXPECT_EQ(Col(l[1], 148, 149), QStringLiteral("01"));
        // No discount date: zeros, while the amount is still written.
        EXPECT_EQ(Col(l[1], 174, 192), QStringLiteral("000000" "0000000000500"));
        EXPECT_EQ(Col(l[1], 219, 234), QStringLiteral("0233000167000101"));
        EXPECT_EQ(Col(l[1], 235, 264).trimmed(), QStringLiteral("COMÉRCIO SERRANO")); // only a to z are upper-cased
        EXPECT_EQ(Col(l[1], 327, 334), QStringLiteral("01310100"));
        // Four message lines of six, upper-cased.
        EXPECT_EQ(Col(l[2], 1, 5), QStringLiteral("20UM "));
        EXPECT_EQ(Col(l[2], 210, 278).trimmed(), QStringLiteral("QUATRO"));
        EXPECT_EQ(l[2].indexOf(QStringLiteral("CINCO")), -1);
        EXPECT_EQ(Col(l[3], 1, 81), QStringLiteral("4301            0000000015050" "01032025")
                                        + QString(40, u'0') + QStringLiteral("4225"));
        // Without a document number the Seu número stands in; "np" is not in the table.
        EXPECT_EQ(Col(l[4], 111, 120), QStringLiteral("SEU-2     "));
        EXPECT_EQ(Col(l[4], 148, 149), QStringLiteral("NP"));
        EXPECT_EQ(Col(l[4], 219, 220), QStringLiteral("03"));
        EXPECT_EQ(Col(l[4], 327, 334), QStringLiteral("12300000"));
        EXPECT_EQ(Col(l[5], 1, 1), QStringLiteral("9"));
    }
}

TEST(BancoDaycoval, ReturnNossoNumeroColumnsFollowTheFileVersion)
{
    // The line holds "12345678901" at 63-73, the carteira "116" at 83-85, "987654321" at 86-94 and
    // the correspondent's number from 95.
    const struct {
        int versao;
        bool completo;
        const char* nosso;
    } casos[] = {
        {3, false, "0012345678"},  // 63-70
        {4, false, "0012345678"},  // 63-70
        {6, false, "1234567890"},  // 63-72
        {0, false, "0012345678"},  // no version: as 3 and 4
        {3, true, "9876543210"},   // 86-95
        {4, true, "1698765432"},   // 84-93
        {6, true, "12345678901"},  // 63-73, eleven digits for this slip only
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        TDODaBancoDaycoval& l = Daycoval(boleto);
        boleto.Banco().SetLayoutVersaoArquivo(c.versao);
        boleto.LerNossoNumeroCompleto = c.completo;
        Ler(boleto, {Header(), Detalhe("06"), Trailer()});
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QLatin1String(c.nosso)) << c.versao << c.completo;
        EXPECT_EQ(l.TamanhoMaximoNossoNum, 10);
    }
}

TEST(BancoDaycoval, ReturnReaderFieldsMotivesAndRefusals)
{
    TDODaBoleto boleto;
    Daycoval(boleto);
    QString semVencimento = Detalhe("03", "00  AB5 ");
    Put(semVencimento, 147, QStringLiteral("000000"));
    Ler(boleto, {Header(), Detalhe("22"), semVencimento, Trailer()});
    EXPECT_EQ(boleto.NumeroArquivo, 12);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 16));
    // Without LeCedenteRetorno the beneficiary keeps its data.
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Loja Exemplo"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoAlteracaoSeuNumero);
    EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), QStringLiteral("05 Campo Livre Alterado"));
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("NF-1      "));
    EXPECT_EQ(t.NossoNumeroCorrespondente, QStringLiteral("0000000000001"));
    EXPECT_EQ(t.CaracTitulo, TDODaCaracTitulo::tcDiretaEspecial);
    EXPECT_EQ(t.Liquidacao().Banco, 341);
    EXPECT_EQ(t.Liquidacao().Agencia, QStringLiteral("0123"));
    EXPECT_EQ(t.Vencimento(), QDate(2025, 4, 10));
    EXPECT_EQ(t.Carteira(), QStringLiteral("116"));
    TDODaTitulo& r = boleto.ListadeBoletos(1);
    EXPECT_FALSE(r.Vencimento().isValid());
    EXPECT_EQ(r.MotivoRejeicaoComando, (QStringList{QStringLiteral("AB"), QStringLiteral("5")}));
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando.at(1), QStringLiteral("5-Motivo desconhecido"));

    // With LeCedenteRetorno the file's beneficiary is taken.
    boleto.LeCedenteRetorno = true;
    Ler(boleto, {Header(), Detalhe("02"), Trailer()});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA DO ARQUIVO"));
    boleto.LeCedenteRetorno = false;

    // Another company, another bank, a file cut before its trailer: refused, the slips kept.
    boleto.Cedente().CodigoCedente = QStringLiteral("1");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, {Header(), Detalhe("02"), Trailer()}); }),
              QStringLiteral("Código da Empresa do arquivo inválido."));
    boleto.Cedente().CodigoCedente = QStringLiteral("70701234");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header(), Detalhe("02")}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}

TEST(BancoDaycoval, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoDaycoval& l = Daycoval(boleto);
    const struct {
        int codigo;
        T tipo;
        const char* texto;
    } casos[] = {
        {1, T::toRetornoEntradaConfirmadaNaCip, "01 Entrada Confirmada na CIP"},
        {22, T::toRetornoAlteracaoSeuNumero, "05 Campo Livre Alterado"},
        {40, T::toRetornoDebitoTarifas, "28 Débito de tarifas/custas – Correspondentes"},
        {97, T::toRetornoDebitoTarifas, "28 Débito de tarifas/custas – Correspondentes"},
        {43, T::toRetornoProtestado, "43 Baixado por ter sido protestado"},
        {77, T::toRetornoOutrasOcorrencias, "02 Entrada Confirmada"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(l.CodigoParaTipoOcorrencia(c.codigo), c.tipo) << c.codigo;
        EXPECT_EQ(l.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.texto)) << c.codigo;
    }
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(18), T::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoBaixaRejeitada, QStringLiteral("08")),
              QStringLiteral("08-Solicitação de baixa para título em float"));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoRegistroRecusado, QStringLiteral("19")),
              l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoInstrucaoRejeitada, QStringLiteral("19")));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoRegistroRecusado, QStringLiteral("DT")),
              QStringLiteral("DT-Nosso Número do Correspondente não deve ser informado"));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoInstrucaoRejeitada, QStringLiteral("ZZ")),
              QStringLiteral("ZZ-Motivo desconhecido"));
}
