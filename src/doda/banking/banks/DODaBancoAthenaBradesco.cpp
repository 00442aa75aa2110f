#include "DODaBancoAthenaBradesco.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;

void TDODaBancoBradescoCessao::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 46, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"237"_s)
        .Alfa(80, 94, NomeBancoRemessa(), u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 107)
        .AlfaDireita(108, 110, CodigoSistemaCNAB400, u"Código do sistema"_s)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoBradescoCessao::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    QString registro = GerarRegistroTransacaoCNAB400(titulo, linhas);
    registro.replace(20, 17, QString(17, u'0'));
    linhas.append(Maiusculas(registro));
}

} // namespace doda
