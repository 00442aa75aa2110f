#include "DODaBancoCora.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void CoraNaoImplementado(const char* operacao)
{
    throw EDODaBoletoCoraException(u"ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"_s.arg(
        u"TDODaBancoCora"_s, QLatin1String(operacao)));
}

} // namespace

TDODaBancoCora::TDODaBancoCora(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 403;
    Digito = 9;
    TamanhoMaximoNossoNum = 10;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("CORA");
}

QString TDODaBancoCora::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return OnlyAlphaNum(Cedente().CNPJCPF()).left(8) + titulo.NossoNumero();
}

QString TDODaBancoCora::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia();
}

QString TDODaBancoCora::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString texto = IntToStrZeroCampo(Numero, 3, u"Número do banco"_s) + u'9'
                          + CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + u"00000"_s + NossoNumeroFormatado(const_cast<TDODaTitulo&>(titulo)) + titulo.Carteira();
    // A barcode the banks cannot read is never printed.
    bool digitos = texto.size() == 43;
    for (const QChar c : texto)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O código de barras da Cora tem de ter 43 dígitos antes do dígito verificador: \"%1\""_s.arg(texto));
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

void TDODaBancoCora::GerarHeaderRemessaCNAB400(int, QStringList&)
{
    CoraNaoImplementado("Remessa 400");
}

QString TDODaBancoCora::GerarHeaderRemessaCNAB240(int)
{
    CoraNaoImplementado("Remessa 240");
}

void TDODaBancoCora::LerArquivoRetornoCNAB400(const QStringList&)
{
    CoraNaoImplementado("Retorno 400");
}

void TDODaBancoCora::LerArquivoRetornoCNAB240(const QStringList&)
{
    CoraNaoImplementado("Retorno 240");
}

} // namespace doda
