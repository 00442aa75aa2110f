// Banco Industrial do Brasil (604) and Banco Original (212), which read the same code tables: the
// modulo-10 digit, free field and barcode, the remittance records and the return readers.
#include "doda/banking/banks/DODaBancoIndustrialBrasil.h"
#include "doda/banking/banks/DODaBancoOriginal.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <random>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void Banco(TDODaBoleto& boleto, TDODaTipoCobranca tipo)
{
    boleto.Banco().SetTipoCobranca(tipo);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("0123"));
    c.AgenciaDigito = QStringLiteral("4");
    c.Operacao = QStringLiteral("7654321");
    c.CodigoCedente = QStringLiteral("ABC123");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira, const QString& nosso = QStringLiteral("1"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.NumeroDocumento = QStringLiteral("NF-1");
    t.SeuNumero = QStringLiteral("PED-1");
    return t;
}

QString Col(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.mid(1);
}

QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nada)");
}

QString Header(const QString& banco)
{
    QString h(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 47, QStringLiteral("PADARIA DO BANCO"));
    Put(h, 77, banco);
    Put(h, 95, QStringLiteral("060424"));
    return h;
}

QString Linha(const QString& ocorrencia, const QString& motivos, const QString& caracteristica = QStringLiteral("2"))
{
    QString l(400, u' ');
    Put(l, 1, QStringLiteral("10211222333000181ABC123"));
    Put(l, 38, QStringLiteral("PED-1"));
    Put(l, 63, QStringLiteral("0000000001"));
    Put(l, 83, QStringLiteral("110"));
    Put(l, 108, caracteristica + ocorrencia + QStringLiteral("060424NF-1"));
    Put(l, 147, QStringLiteral("0504240000000010000"));
    Put(l, 174, QStringLiteral("08"));
    Put(l, 254, QStringLiteral("0000000010050"));
    Put(l, 378, motivos);
    Put(l, 386, QStringLiteral("080424"));
    return l;
}

const QString kTrailer = QStringLiteral("9") + QString(399, u' ');

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoIndustrialBrasil, DigitFreeFieldAndPrintedForms)
{
    TDODaBoleto boleto;
    Banco(boleto, TDODaTipoCobranca::cobBancoIndustrialBrasil);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("110"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("01234/110/0000000001-7"));
    EXPECT_EQ(boleto.Banco().BancoClass().MontarCampoLivre(t), QStringLiteral("0123110765432100000000017"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).left(4), QStringLiteral("6049"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("01234/ABC123"));
    TDODaTitulo& d = Titulo(boleto, QStringLiteral("D"));
    EXPECT_EQ(boleto.Banco().BancoClass().MontarCampoLivre(d).mid(4, 3), QStringLiteral("110"));
    EXPECT_EQ(Mensagem([&] { boleto.Banco().NossoNumeroFormatado(d); }),
              QStringLiteral("Carteira Inválida.\r\nUtilize \"121 ou 110\""));
    EXPECT_EQ(boleto.Banco().BancoClass().TextoLocalPagamento(), QStringLiteral("Pagavel em qualquer banco até o vencimento."));
}

TEST(BancoIndustrialBrasil, DetailGuarantorAndInvoices)
{
    TDODaBoleto boleto;
    Banco(boleto, TDODaTipoCobranca::cobBancoIndustrialBrasil);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("110"));
    QStringList r = Detalhe(boleto, t);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(Col(r.at(0), 1, 17), QStringLiteral("10211222333000181"));
    EXPECT_EQ(Col(r.at(0), 108, 110), QStringLiteral("401"));
    EXPECT_EQ(Col(r.at(0), 148, 149), QStringLiteral("01"));
    EXPECT_EQ(Col(r.at(0), 157, 158), QStringLiteral("10"));
    EXPECT_EQ(Col(r.at(0), 392, 393), QStringLiteral("00"));

    TDODaTitulo& d = Titulo(boleto, QStringLiteral("D"));
    d.EspecieDoc = QStringLiteral("07");
    d.SetDataProtesto(d.Vencimento().addDays(5));
    d.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("123.456.789-09");
    d.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Jose");
    for (int i = 1; i <= 4; ++i) {
        TDODaDadosNFe& n = d.ListaDadosNFe().New();
        n.NumNFe = QString::number(i);
        n.ValorNFe = platform::Currency(i);
        n.EmissaoNFe = QDate(2024, 3, i);
        n.ChaveNFe = QString(44, QChar(u'0' + i));
    }
    r = Detalhe(boleto, d);
    ASSERT_EQ(r.size(), 4);
    for (const QString& l : r)
        EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(Col(r.at(0), 1, 17), QStringLiteral("10300012345678909"));
    EXPECT_EQ(Col(r.at(0), 108, 108), QStringLiteral("0"));
    EXPECT_EQ(Col(r.at(0), 148, 149), QStringLiteral("07"));
    EXPECT_EQ(Col(r.at(0), 157, 158), QStringLiteral("00"));
    EXPECT_EQ(Col(r.at(0), 392, 393), QStringLiteral("05"));
    EXPECT_EQ(Col(r.at(0), 352, 381), QStringLiteral("JOSE").rightJustified(30));
    EXPECT_EQ(QString(Col(r.at(1), 1, 1) + Col(r.at(1), 122, 137)), QStringLiteral("50300012345678909"));
    EXPECT_EQ(Col(r.at(2), 1, 37), QString(QStringLiteral("41") + QString(14, u' ') + QStringLiteral("000000000010001032024")));
    EXPECT_EQ(QString(Col(r.at(3), 2, 16) + Col(r.at(3), 82, 96)), QString(QStringLiteral("4").leftJustified(15) + QString(15, u' ')));
    EXPECT_EQ(Col(r.at(3), 97, 161), QString(65, u'0'));
    EXPECT_EQ(Col(r.at(3), 395, 400), QStringLiteral("000005"));
}

TEST(BancoIndustrialBrasil, CodeTables)
{
    TDODaBoleto boleto;
    Banco(boleto, TDODaTipoCobranca::cobBancoIndustrialBrasil);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(20), b.CodigoParaTipoOcorrencia(19));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(96), T::toRetornoDebitoMensalTarifasOutrasInstrucoes);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(98), b.CodigoParaTipoOcorrencia(97));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(7), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRegistroConfirmado), QStringLiteral("02–Entrada Confirmada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoChequeDevolvido), QStringLiteral("Outras ocorrências"));
    const struct {
        T tipo;
        const char *motivo, *texto;
    } casos[] = {
        {T::toRetornoRegistroRecusado, "23", "23 - Outros motivos"},
        {T::toRetornoRegistroRecusado, "25", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
        {T::toRetornoRegistroRecusado, "AB", "AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
        {T::toRetornoRegistroRecusado, "AG", "AG - Movto não permitido para título À Vista/Contra Apresentação"},
        {T::toRetornoInstrucaoRejeitada, "AG", "AG - Movimento não permitido – Título à vista ou contra apresentação"},
        {T::toRetornoBaixaRejeitada, "AA", "AA - Outros motivos"},
        {T::toRetornoBaixaRejeitada, "7", "07 - Outros motivos"},
        {T::toRetornoInstrucaoRejeitada, "ZZ", "ZZ - Outros motivos"},
        {T::toRetornoInstrucaoRejeitada, "05", "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.DescricaoMotivoRejeicaoCNAB240(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;

    // Banco Original answers from the same tables.
    TDODaBoleto original;
    Banco(original, TDODaTipoCobranca::cobBancoOriginal);
    TDODaBancoClass& o = original.Banco().BancoClass();
    for (int codigo : {1, 2, 3, 7, 19, 20, 40, 96, 99})
        EXPECT_EQ(o.CodigoParaTipoOcorrencia(codigo), b.CodigoParaTipoOcorrencia(codigo)) << codigo;
    for (const auto& c : casos)
        EXPECT_EQ(o.DescricaoMotivoRejeicaoCNAB240(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto));
}

TEST(BancoIndustrialBrasil, ReturnReading)
{
    TDODaBoleto boleto;
    Banco(boleto, TDODaTipoCobranca::cobBancoIndustrialBrasil);
    QString sete = Linha(QStringLiteral("06"), QString());
    Put(sete, 1, QStringLiteral("7"));
    Ler(boleto, {Header(QStringLiteral("604")), Linha(QStringLiteral("03"), QStringLiteral("2500AB")), sete,
                 Linha(QStringLiteral("06"), QStringLiteral("250000")), kTrailer});
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 4, 6));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("25"), QStringLiteral("AB")}));
    EXPECT_EQ(a.Carteira(), QStringLiteral("110"));
    EXPECT_EQ(a.CaracTitulo, TDODaCaracTitulo::tcVinculada);
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("AS"));
    EXPECT_EQ(a.DataCredito, QDate(2024, 4, 8));
    EXPECT_TRUE(boleto.ListadeBoletos(1).MotivoRejeicaoComando.isEmpty());

    // Another code, a bank other than 604, a cut file, a letter at column 108: the list stays.
    boleto.Cedente().CodigoCedente = QStringLiteral("XYZ");
    EXPECT_EQ(Mensagem([&] { Ler(boleto, {Header(QStringLiteral("604")), Linha(QStringLiteral("06"), QString()), kTrailer}); }),
              QString(QStringLiteral("O Código de cedente do arquivo ") + QStringLiteral("ABC123").leftJustified(20)
                      + QStringLiteral(" não é o mesmo do componente XYZ.")));
    boleto.Cedente().CodigoCedente = QStringLiteral("ABC123");
    EXPECT_THROW(Ler(boleto, {Header(QStringLiteral("604")), Linha(QStringLiteral("06"), QString())}), EDODaBoleto);
    EXPECT_THROW(Ler(boleto, {Header(QStringLiteral("604")), Linha(QStringLiteral("06"), QString(), QStringLiteral("X")), kTrailer}),
                 platform::Exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({Header(QStringLiteral("237")), kTrailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do BCO INDUSTRIAL"));
}

TEST(BancoOriginal, DigitBarcodeAndPrintedForms)
{
    TDODaBoleto boleto;
    Banco(boleto, TDODaTipoCobranca::cobBancoOriginal);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("109"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("01234/109/0000000001-9"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("2129"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("0123109765432100000000019"));
    TDODaTitulo& zero = Titulo(boleto, QStringLiteral("109"), QStringLiteral("0000000000"));
    EXPECT_EQ(Mensagem([&] { boleto.Banco().CodigoBarras44(zero); }),
              QStringLiteral("Banco ORIGINAL:: Nosso Número não Informado"));
    EXPECT_FALSE(boleto.Banco().NossoNumeroFormatado(zero).isEmpty());
    auto& o = dynamic_cast<TDODaBancoOriginal&>(boleto.Banco().BancoClass());
    EXPECT_EQ(o.MontarCodigoEmpresa(), QStringLiteral("090012347654321"));
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(o.MontarCodigoEmpresa(), QStringLiteral("090012307654321"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0123/ABC123"));
}

TEST(BancoOriginal, DetailAndInformativeRecord)
{
    const struct {
        double multa;
        int dias;
        const char* especie;
        int informativos;
        const char* esperado; // 90-105 | 148-149 | 157-158 | 392-393 | records
    } casos[] = {
        {2, 0, "DMI", 0, "2000000000020001|99|10|00|1"},
        {0, 5, "AP", 7, "0000000000000000|08|00|05|2"},
        {0, 0, "DM", 1, "0000000000000000|01|10|00|2"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Banco(boleto, TDODaTipoCobranca::cobBancoOriginal);
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("109"));
        t.PercentualMulta = c.multa;
        t.SetDiasDeProtesto(c.dias);
        t.EspecieDoc = QLatin1String(c.especie);
        for (int i = 1; i <= c.informativos; ++i)
            t.Informativo.append(c.informativos == 1 ? QString() : QStringLiteral("linha %1").arg(i));
        const QStringList r = Detalhe(boleto, t);
        EXPECT_EQ(QStringList({Col(r.at(0), 90, 105), Col(r.at(0), 148, 149), Col(r.at(0), 157, 158),
                               Col(r.at(0), 392, 393), QString::number(r.size())})
                      .join(u'|'),
                  QLatin1String(c.esperado))
            << c.especie;
        EXPECT_EQ(Col(r.at(0), 18, 37), QStringLiteral("090012347654321     "));
        EXPECT_EQ(Col(r.at(0), 108, 110), QStringLiteral("D01"));
        if (c.informativos == 7) {
            EXPECT_EQ(Col(r.at(1), 1, 10), QStringLiteral("20LINHA 1 "));
            EXPECT_EQ(Col(r.at(1), 279, 287), QStringLiteral("LINHA 5  "));
            EXPECT_EQ(Col(r.at(1), 348, 400), QString(QString(47, u' ') + QStringLiteral("000003")));
        }
        if (c.informativos == 1) {
            EXPECT_EQ(Col(r.at(1), 3, 394), QString(392, u' '));
        }
    }
}

TEST(BancoOriginal, ReturnReading)
{
    TDODaBoleto boleto;
    Banco(boleto, TDODaTipoCobranca::cobBancoOriginal);
    Ler(boleto, {Header(QStringLiteral("212")), Linha(QStringLiteral("03"), QStringLiteral("25AB00")), kTrailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("NF-1"));
    EXPECT_EQ(a.NumeroDocumento.trimmed(), QStringLiteral("PED-1"));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("AS"));
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("25"), QStringLiteral("AB")}));
    EXPECT_EQ(a.ValorRecebido, platform::Currency::FromString(QStringLiteral("100.50"), u'.'));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria")); // checked, not taken

    // A document other than the beneficiary's is refused unless the file's beneficiary is taken.
    boleto.Cedente().SetCNPJCPF(QStringLiteral("33.000.167/0001-01"));
    EXPECT_THROW(Ler(boleto, {Header(QStringLiteral("212")), Linha(QStringLiteral("06"), QString()), kTrailer}), EDODaBoleto);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    boleto.LeCedenteRetorno = true;
    QString operacao = Linha(QStringLiteral("06"), QString());
    Put(operacao, 18, QString(20, u' '));
    Put(operacao, 26, QStringLiteral("7654321"));
    Ler(boleto, {Header(QStringLiteral("212")), operacao, kTrailer});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("PADARIA DO BANCO"));
    EXPECT_EQ(boleto.Cedente().Operacao, QStringLiteral("7654321"));
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({Header(QStringLiteral("001")), kTrailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do ORIGINAL"));
}

// Seeded random slips (Original refuses a barcode without nosso número, so it is never zero): a
// 44-digit barcode of bank 212 whose general digit holds, and a typeable line whose field digits
// hold and which gives the barcode back.
TEST(BancoOriginal, RandomSlipsGiveValidBarcodesAndTypeableLines)
{
    auto modulo11 = [](const QString& codigo43) {
        int soma = 0, peso = 2;
        for (qsizetype i = codigo43.size() - 1; i >= 0; --i) {
            soma += (codigo43.at(i).unicode() - u'0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int d = 11 - soma % 11;
        return (d == 0 || d > 9) ? 1 : d;
    };
    auto modulo10 = [](const QString& campo) {
        int soma = 0, peso = 2;
        for (qsizetype i = campo.size() - 1; i >= 0; --i) {
            const int p = (campo.at(i).unicode() - u'0') * peso;
            soma += p > 9 ? p / 10 + p % 10 : p;
            peso = peso == 2 ? 1 : 2;
        }
        return (10 - soma % 10) % 10;
    };
    std::mt19937 gerador(20250222);
    for (int i = 0; i < 300; ++i) {
        TDODaBoleto boleto;
        Banco(boleto, TDODaTipoCobranca::cobBancoOriginal);
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(gerador() % 2 ? QStringLiteral("109") : QStringLiteral("110"));
        QString nosso = QString(QChar(u'1' + static_cast<char16_t>(gerador() % 9)));
        const int digitos = static_cast<int>(gerador() % 10);
        for (int d = 0; d < digitos; ++d)
            nosso += QChar(u'0' + static_cast<char16_t>(gerador() % 10));
        t.SetNossoNumero(nosso);
        const QDate vencimento = gerador() % 10 == 0 ? QDate() : QDate(2020, 1, 1).addDays(gerador() % 4018);
        t.SetVencimento(vencimento);
        const qint64 centavos = static_cast<qint64>(gerador() % 10000000000ULL);
        t.SetValorDocumento(platform::Currency::FromRaw(centavos * 100));
        SCOPED_TRACE(nosso.toStdString());

        const QString codigo = boleto.Banco().CodigoBarras44(t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(4), QStringLiteral("2129"));
        EXPECT_EQ(codigo.at(4).unicode() - u'0', modulo11(QString(codigo.left(4) + codigo.mid(5))));
        EXPECT_EQ(codigo.mid(9, 10).toLongLong(), centavos);
        QString numeros = boleto.Banco().LinhaDigitavel(codigo, t);
        numeros.remove(u'.').remove(u' ');
        ASSERT_EQ(numeros.size(), 47);
        const QString campo1 = numeros.mid(0, 10), campo2 = numeros.mid(10, 11), campo3 = numeros.mid(21, 11);
        for (const QString& campo : {campo1, campo2, campo3})
            EXPECT_EQ(campo.right(1).toInt(), modulo10(campo.chopped(1)));
        EXPECT_EQ(QString(campo1.left(4) + numeros.mid(32, 1) + numeros.mid(33, 14) + campo1.mid(4, 5) + campo2.left(10)
                          + campo3.left(10)),
                  codigo);
    }
}
