#include "DODaBancos.h"

namespace doda {

TDODaBancoBradesco::TDODaBancoBradesco(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    Nome = QStringLiteral("BRADESCO");
}

TDODaBancoBrasil::TDODaBancoBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 1;
    Digito = 9;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco do Brasil");
}

TDODaBancoAmazonia::TDODaBancoAmazonia(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 3;
    Digito = 5;
    TamanhoMaximoNossoNum = 16;
    TamanhoAgencia = 3;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Banco da Amazônia");
}

TDODaBancoBanestes::TDODaBancoBanestes(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 21;
    Digito = 3;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 3;
    TamanhoConta = 11;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 40;
    Nome = QStringLiteral("Banestes");
}

TDODaBancoItau::TDODaBancoItau(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 341;
    Digito = 7;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    Nome = QStringLiteral("BANCO ITAU SA");
}

TDODaBancoSicredi::TDODaBancoSicredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 748;
    Digito = 10;
    TamanhoMaximoNossoNum = 5;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
    Nome = QStringLiteral("Sicredi");
}

TDODaBancoMercantil::TDODaBancoMercantil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 389;
    Digito = 1;
    TamanhoMaximoNossoNum = 6;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco Mercantil");
}

TDODaCaixaEconomica::TDODaCaixaEconomica(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 104;
    Digito = 0;
    TamanhoMaximoNossoNum = 15;
    TamanhoAgencia = 5;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 50;
    LayoutVersaoLote = 30;
    Nome = QStringLiteral("Caixa Economica Federal");
}

TDODaBanrisul::TDODaBanrisul(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 41;
    Digito = 8;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 20;
    Nome = QStringLiteral("Banrisul");
}

TDODaBancoSantander::TDODaBancoSantander(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 33;
    Digito = 7;
    TamanhoMaximoNossoNum = 12;
    TamanhoConta = 11;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    Nome = QStringLiteral("BANCO SANTANDER");
}

TDODaBancoSicoob::TDODaBancoSicoob(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 756;
    Digito = 0;
    TamanhoMaximoNossoNum = 9;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
    Nome = QStringLiteral("SICOOB");
}

TDODaCaixaEconomicaSICOB::TDODaCaixaEconomicaSICOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 104;
    Digito = 0;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    Nome = QStringLiteral("Caixa Economica Federal");
}

TDODaBancoHSBC::TDODaBancoHSBC(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 399;
    Digito = 9;
    TamanhoMaximoNossoNum = 13;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("HSBC");
}

TDODaBancoNordeste::TDODaBancoNordeste(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 4;
    Digito = 3;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco do Nordeste");
}

TDODaBancoBRB::TDODaBancoBRB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 70;
    Digito = 1;
    TamanhoMaximoNossoNum = 12;
    TamanhoAgencia = 3;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 75;
}

TDODaBancoBic::TDODaBancoBic(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Bradesco");
}

TDODaBancoBradescoSICOOB::TDODaBancoBradescoSICOOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 756;
    Nome = QStringLiteral("Bradesco");
}

TDODaBancoSafra::TDODaBancoSafra(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 422;
    Digito = 7;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("Banco Safra");
}

TDODaBancoSafraBradesco::TDODaBancoSafraBradesco(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 422;
    Nome = QStringLiteral("Banco Safra");
}

TDODaBancoAilos::TDODaBancoAilos(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 85;
    Digito = 0;
    TamanhoMaximoNossoNum = 17;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("AILOS");
}

TDODaBancoBrasilSICOOB::TDODaBancoBrasilSICOOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 1;
    Digito = 9;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 756;
    Nome = QStringLiteral("Banco do Brasil");
}

TDODaBancoUniprime::TDODaBancoUniprime(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 99;
    Digito = 10;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Uniprime");
}

TDODaBancoUnicredRS::TDODaBancoUnicredRS(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 91;
    Digito = 4;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("UNICRED");
}

TDODaBancoBanese::TDODaBancoBanese(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 47;
    Digito = 7;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 2;
    TamanhoConta = 9;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banese");
}

TDODaBancoCredisis::TDODaBancoCredisis(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 97;
    Digito = 3;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("CrediSIS");
}

TDODaBancoUnicredES::TDODaBancoUnicredES(TDODaBanco* AOwner) : TDODaBancoUnicredRS(AOwner)
{
    Numero = 136;
    Digito = 8;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 10;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 85;
    LayoutVersaoLote = 44;
    Nome = QStringLiteral("UNICRED DO BRASIL");
}

TDODaBancoCresolSCRS::TDODaBancoCresolSCRS(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 133;
    Nome = QStringLiteral("Bradesco");
}

TDODaBancoCitiBank::TDODaBancoCitiBank(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 745;
    Digito = 5;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 12;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("CITIBANK");
}

TDODaBancoABCBrasil::TDODaBancoABCBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 246;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("ABC Brasil");
}

TDODaBancoDaycoval::TDODaBancoDaycoval(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 707;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Banco Daycoval");
}

TDODaBancoSisprime::TDODaBancoSisprime(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 84;
    Digito = 1;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("SISPRIME");
}

TDODaBancoPine::TDODaBancoPine(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 643;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Pine");
}

TDODaBancoPineBradesco::TDODaBancoPineBradesco(TDODaBanco* AOwner) : TDODaBancoPine(AOwner)
{
    Numero = 237;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 6;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 643;
    Nome = QStringLiteral("Bradesco");
}

TDODaBancoUnicredSC::TDODaBancoUnicredSC(TDODaBanco* AOwner) : TDODaBancoUnicredRS(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("BRADESCO");
}

TDODaBancoAlfa::TDODaBancoAlfa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 25;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("BANCO ALFA S.A.");
}

TDODaBancoCresol::TDODaBancoCresol(TDODaBanco* AOwner) : TDODaBancoCresolSCRS(AOwner)
{
    Numero = 133;
    Digito = 3;
    NumeroCorrespondente = 0;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    Nome = QStringLiteral("Cresol");
}

TDODaBancoBradescoMoneyPlus::TDODaBancoBradescoMoneyPlus(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 274;
    Digito = 7;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    Nome = QStringLiteral("MONEYPLUS");
}

TDODaBancoC6::TDODaBancoC6(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 336;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 11;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    Nome = QStringLiteral("C6BANK");
}

TDODaBancoRendimento::TDODaBancoRendimento(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 633;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("RENDIMENTO");
}

TDODaBancoInter::TDODaBancoInter(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 77;
    Digito = 9;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("INTER");
}

TDODaBancoSofisaSantander::TDODaBancoSofisaSantander(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 33;
    Digito = 7;
    TamanhoMaximoNossoNum = 12;
    TamanhoConta = 10;
    TamanhoCarteira = 4;
    NumeroCorrespondente = 637;
    Nome = QStringLiteral("Banco Sofisa");
}

TDODaBancoBS2::TDODaBancoBS2(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 218;
    Digito = 6;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 1;
    Nome = QStringLiteral("Banco Bs2");
}

TDODaBancoPenseBank::TDODaBancoPenseBank(TDODaBanco* AOwner) : TDODaBancoBrasil(AOwner)
{
    Numero = 1;
    Digito = 9;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Pense Bank");
}

TDODaBancoBTGPactual::TDODaBancoBTGPactual(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 208;
    Digito = 1;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    Nome = QStringLiteral("BTG Pactual");
}

TDODaBancoOriginal::TDODaBancoOriginal(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 212;
    Digito = 7;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("ORIGINAL");
}

TDODaBancoVotorantim::TDODaBancoVotorantim(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 655;
    Digito = 6;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 5;
    TamanhoConta = 10;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("Banco Votorantim");
}

TDODaBancoPefisa::TDODaBancoPefisa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 174;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    Nome = QStringLiteral("PEFISA");
}

TDODaBancoFibra::TDODaBancoFibra(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 224;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    Nome = QStringLiteral("FIBRA");
}

TDODaBancoSofisaItau::TDODaBancoSofisaItau(TDODaBanco* AOwner) : TDODaBancoItau(AOwner)
{
    NumeroCorrespondente = 637;
    Nome = QStringLiteral("BANCO SOFISA SA");
}

TDODaBancoIndustrialBrasil::TDODaBancoIndustrialBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 604;
    Digito = 1;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("BCO INDUSTRIAL");
}

TDODaBancoQITechSCD::TDODaBancoQITechSCD(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 329;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("QI SCD");
}

TDODaBancoUY3::TDODaBancoUY3(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 457;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    Nome = QStringLiteral("UY3");
}

TDODaBancoBocomBBM::TDODaBancoBocomBBM(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 237;
    NumeroCorrespondente = 107;
}

TDODaBancoCora::TDODaBancoCora(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 403;
    Digito = 9;
    TamanhoMaximoNossoNum = 10;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("CORA");
}

TDODaBancoSulcredi::TDODaBancoSulcredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 322;
    Digito = 0;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    Nome = QStringLiteral("SULCREDI");
}

TDODaBancoCredisan::TDODaBancoCredisan(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 89;
    Digito = 2;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 1;
    Nome = QStringLiteral("CREDISANCED");
}

TDODaBancoSofisa::TDODaBancoSofisa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 637;
    Digito = 9;
    TamanhoMaximoNossoNum = 10;
    TamanhoConta = 10;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Banco Sofisa");
}

TDODaBancoVortx::TDODaBancoVortx(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 310;
    Digito = 7;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("VORTX");
}

TDODaBancoAsaas::TDODaBancoAsaas(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 461;
    Digito = 8;
    TamanhoMaximoNossoNum = 9;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("ASAAS");
}
} // namespace doda
