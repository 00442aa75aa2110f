#include "DODaBancoPineBradesco.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;

TDODaBancoPineBradesco::TDODaBancoPineBradesco(TDODaBanco* AOwner) : TDODaBancoPine(AOwner)
{
    Nome = u"Bradesco"_s;
    Numero = 237;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 6;
    TamanhoCarteira = 2;
    CorrespondenteBradesco = true;
    NumeroCorrespondente = 643;
}

QString TDODaBancoPineBradesco::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorFinal = 7;
    CalcDigito.Documento = titulo.Carteira() + titulo.NossoNumero();
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    if (resto == 1)
        return u"P"_s;
    return resto == 0 ? u"0"_s : QString::number(11 - resto);
}

QString TDODaBancoPineBradesco::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString texto = u"2379"_s + CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZero(CurrencyToCents(titulo.ValorDocumento()), 10)
                          + doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0') + titulo.Carteira()
                          + titulo.NossoNumero() + doda::PadLeft(c.Conta().right(7), 7, u'0') + u'0';
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

QString TDODaBancoPineBradesco::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoPineBradesco::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoPineBradesco::MontarNossoNumeroRemessa(TDODaTitulo& titulo)
{
    const QString nosso = Cedente().ResponEmissao == TDODaResponEmissao::tbCliEmite
                              ? doda::PadLeft(titulo.NossoNumero() + CalcularDigitoNossoNumero(titulo), 13, u'0')
                              : QString(13, u'0');
    return QString(11, u'0') + nosso + u"   "_s;
}

QString TDODaBancoPineBradesco::CodigoEmissaoRemessa(const TDODaTitulo&)
{
    return Cedente().ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"4"_s : u"7"_s;
}

void TDODaBancoPineBradesco::LerNossoNumeroRetorno(const QString& linha, TDODaTitulo& titulo)
{
    TDODaBancoPine::LerNossoNumeroRetorno(linha, titulo);
    titulo.NossoNumeroCorrespondente = TDODaLinhaCNAB(linha).Alfa(95, 94 + TamanhoMaximoNossoNum);
}

} // namespace doda
