#include "DODaBancoAsaas.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void NaoImplementado(const char* operacao)
{
    throw EDODaBoletoAsaasException(u"ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"_s.arg(
        u"TDODaBancoAsaas"_s, QLatin1String(operacao)));
}

} // namespace

TDODaBancoAsaas::TDODaBancoAsaas(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 461;
    Digito = 8;
    TamanhoMaximoNossoNum = 9;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("ASAAS");
}

// "111", zeros, the nosso número and the carteira: 25 characters whatever the number's width.
QString TDODaBancoAsaas::MontarCampoLivre(const TDODaTitulo& titulo)
{
    return u"111"_s + QString(std::max(0, 20 - TamanhoMaximoNossoNum), u'0')
           + doda::PadLeft(titulo.NossoNumero().trimmed(), TamanhoMaximoNossoNum, u'0') + titulo.Carteira();
}

void TDODaBancoAsaas::ValidarDigitoAgencia()
{
}

QString TDODaBancoAsaas::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TDODaBancoAsaas::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    QString conta = c.Conta();
    while (conta.size() > 1 && conta.startsWith(u'0'))
        conta.remove(0, 1);
    return c.Agencia() + u" / "_s + conta + u'-' + c.ContaDigito;
}

void TDODaBancoAsaas::GerarHeaderRemessaCNAB400(int, QStringList&)
{
    NaoImplementado("Remessa CNAB400");
}

QString TDODaBancoAsaas::GerarHeaderRemessaCNAB240(int)
{
    NaoImplementado("Remessa CNAB240");
}

void TDODaBancoAsaas::LerArquivoRetornoCNAB400(const QStringList&)
{
    NaoImplementado("Retorno CNAB400");
}

void TDODaBancoAsaas::LerArquivoRetornoCNAB240(const QStringList&)
{
    NaoImplementado("Retorno CNAB240");
}

} // namespace doda
