#include "DODaBancoAmazonia.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFileInfo>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;

namespace {

// Characters 1 to 11 weighted 7, 8, 9, 2, 3, ..., 9 from the left; the sum modulo 11.
int CalcularRestoNossoNumero(const QString& texto)
{
    static const int pesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < 11; ++i) {
        const QChar c = i < texto.size() ? texto.at(i) : QChar(u' ');
        if (c >= u'0' && c <= u'9')
            soma += (c.unicode() - u'0') * pesos[i];
    }
    return soma % 11;
}

const QString kCarteira001 = u"001"_s;

} // namespace

TDODaBancoAmazonia::TDODaBancoAmazonia(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 3;
    Digito = 5;
    Nome = u"Banco da Amazônia"_s;
    TamanhoMaximoNossoNum = 16;
    TamanhoAgencia = 3;
    TamanhoCarteira = 3;
    TamanhoConta = 7;
    CodigosMoraAceitos = u"123"_s;
}

int TDODaBancoAmazonia::AjustarNossoNumero(const QString& carteira, const QString&, const QString&)
{
    int tamanho = carteira == kCarteira001 ? 20 : 10;
    const QString convenio = Cedente().Convenio;
    if (convenio.isEmpty())
        throw platform::Exception(u"Banco da Amazonia requer que o número do convênio seja informado."_s);
    if (TrimCtrl(convenio).size() <= 4 && tamanho != 20)
        tamanho = 16;
    return tamanho;
}

QString TDODaBancoAmazonia::PreencherNossoNumero(const TDODaTitulo& titulo)
{
    const int tamanho = AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
    return titulo.Carteira() == kCarteira001 ? doda::PadRight(titulo.NossoNumero(), tamanho, u' ')
                                            : doda::PadLeft(titulo.NossoNumero(), tamanho, u'0');
}

QString TDODaBancoAmazonia::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString digitos = OnlyNumber(titulo.NossoNumero());
    const QString texto = titulo.Carteira() == kCarteira001 ? doda::PadRight(digitos, TamanhoMaximoNossoNum, u' ')
                                                           : doda::PadLeft(digitos, TamanhoMaximoNossoNum, u'0');
    const int resto = CalcularRestoNossoNumero(texto);
    if (resto == 0)
        return u"0"_s;
    if (resto == 1)
        return u"X"_s;
    return QString::number(11 - resto);
}

QString TDODaBancoAmazonia::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString texto = PreencherNossoNumero(titulo);
    if (Cedente().Convenio.size() == 4 && titulo.Carteira() != kCarteira001)
        return texto + u'.' + CalcularDigitoNossoNumero(titulo);
    return texto;
}

QString TDODaBancoAmazonia::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u" / "_s + QString::number(StrToIntDef(c.Conta(), 0)) + u'-'
           + c.ContaDigito;
}

QString TDODaBancoAmazonia::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString nosso = OnlyNumber(titulo.NossoNumero());
    QString campo;
    if (titulo.Carteira() == kCarteira001)
        campo = c.Agencia() + c.AgenciaDigito + (nosso.size() > 7 ? nosso.right(7) : nosso)
                + (titulo.Vencimento().isValid() ? titulo.Vencimento().toString(u"ddMMyy"_s) : u"000000"_s)
                + u"00000000"_s;
    else
        campo = doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0')
                + doda::PadLeft(OnlyNumber(c.AgenciaDigito), 1, u'0') + doda::PadLeft(OnlyNumber(c.Convenio), 4, u'0')
                + doda::PadLeft(nosso, TamanhoMaximoNossoNum, u'0') + u'8';
    // A free field of another width would give a barcode no bank reads: refused, not printed.
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoAmazonia::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    const QString sufixo = boleto.LayoutRemessa == TDODaLayoutRemessa::c400 ? u"_CNAB400REM"_s : u"_CNAB240REM"_s;
    const QString base = pasta.filePath(u"VAN_AMZ"_s + boleto.Agora().date().toString(u"yyyyMMdd"_s)
                                        + doda::PadLeft(Cedente().CodigoCedente, 11, u'0') + sufixo);
    // The three-digit counter has 999 names a day; past them the search ends with an error.
    for (int sequencia = 1; sequencia <= 999; ++sequencia) {
        const QString nome = base + u'.' + IntToStrZero(sequencia, 3);
        if (!QFileInfo::exists(nome))
            return nome;
    }
    throw EDODaBoleto(u"Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n"_s + boleto.DirArqRemessa);
}

void TDODaBancoAmazonia::GerarHeaderRemessaCNAB400(int, QStringList&)
{
    throw platform::Exception(u"CNAB 400 não implementado."_s);
}

void TDODaBancoAmazonia::GerarDetalheRemessaCNAB400(TDODaTitulo&, QStringList&)
{
    throw platform::Exception(u"CNAB 400 não implementado."_s);
}

void TDODaBancoAmazonia::GerarTrailerRemessaCNAB400(QStringList&)
{
    throw platform::Exception(u"CNAB 400 não implementado."_s);
}

} // namespace doda
