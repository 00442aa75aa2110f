#include "DODaBancoPenseBank.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;

TDODaBancoPenseBank::TDODaBancoPenseBank(TDODaBanco* AOwner) : TDODaBancoBrasil(AOwner)
{
    Numero = 1;
    Digito = 9;
    Nome = QStringLiteral("Pense Bank");
    TamanhoMaximoNossoNum = 0;
    TamanhoConta = 12;
    TamanhoAgencia = 4;
    TamanhoCarteira = 2;
    CodigosMoraAceitos = u"0123"_s;
}

QString TDODaBancoPenseBank::NossoNumeroSemDigito(const TDODaTitulo& titulo)
{
    return u"000"_s + FormataNossoNumero(titulo);
}

QString TDODaBancoPenseBank::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return u"000"_s + TDODaBancoBrasil::NossoNumeroFormatado(titulo);
}

QString TDODaBancoPenseBank::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    qint64 conta = 0;
    if (!StrIsInteger(c.Conta(), &conta))
        conta = 0;
    return c.Agencia().trimmed() + u'/' + QString::number(conta);
}

QString TDODaBancoPenseBank::CarteiraFormatada(const TDODaTitulo& titulo)
{
    return titulo.Carteira();
}

QString TDODaBancoPenseBank::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString nosso = NossoNumeroSemDigito(titulo).mid(3);
    const int largura = AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), c.Convenio);
    const QString inicio = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s);
    const QString carteira = titulo.Carteira();
    QString codigo;
    if ((carteira == u"18"_s || carteira == u"16"_s) && c.Convenio.size() == 6 && largura == 17) {
        codigo = inicio + c.Convenio + nosso + u"21"_s;
    } else {
        codigo = inicio;
        if (c.Convenio.size() == 7)
            codigo += u"000000"_s;
        codigo += nosso;
        if (c.Convenio.size() < 7) {
            qint64 conta = 0;
            if (!StrIsInteger(OnlyNumber(c.Conta()), &conta))
                conta = 0;
            codigo += doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + IntToStrZero(conta, 8);
        }
        codigo += carteira;
    }
    // A code of another width would shift every field of the line: no such barcode.
    if (codigo.size() != 43 || OnlyNumber(codigo) != codigo)
        throw EDODaBoleto(u"O layout do banco 001 - Pense Bank não monta o código de barras (43 dígitos)"_s);
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

} // namespace doda
