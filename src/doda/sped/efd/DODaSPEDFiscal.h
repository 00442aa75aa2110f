#pragma once
// TDODaSPEDFiscal: writes one SPED Fiscal (EFD ICMS/IPI) file for one period. The caller fills
// the register records of the blocks, sets DT_INI, DT_FIN, Path and Arquivo and calls
// GerarArquivo; the blocks are written in the order 0, B, C, D, E, G, H, K, 1, 9 and block 9
// closes the file with the count of every register written.
//
// The file is written through an atomic save file: it appears under its name only when block 9
// has been written, so a generation that fails leaves no partial file behind.
#include "doda/sped/DODaTXTClass.h"
#include "doda/sped/efd/DODaEFDBloco_0_Class.h"
#include "doda/sped/efd/DODaEFDBloco_1_Class.h"
#include "doda/sped/efd/DODaEFDBloco_9_Class.h"
#include "doda/sped/efd/DODaEFDBloco_B_Class.h"
#include "doda/sped/efd/DODaEFDBloco_C_Class.h"
#include "doda/sped/efd/DODaEFDBloco_D_Class.h"
#include "doda/sped/efd/DODaEFDBloco_E_Class.h"
#include "doda/sped/efd/DODaEFDBloco_G_Class.h"
#include "doda/sped/efd/DODaEFDBloco_H_Class.h"
#include "doda/sped/efd/DODaEFDBloco_K_Class.h"
#include "doda/sped/efd/DODaEFDBlocos.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <memory>

class QSaveFile;

namespace doda {

class TDODaSPEDFiscal {
public:
    TDODaSPEDFiscal();
    ~TDODaSPEDFiscal();
    TDODaSPEDFiscal(const TDODaSPEDFiscal&) = delete;
    TDODaSPEDFiscal& operator=(const TDODaSPEDFiscal&) = delete;

    // --- properties ---
    QString Path() const { return FPath; }
    void SetPath(const QString& value);
    QString Arquivo() const { return FArquivo; }
    // A value with a directory part also sets Path.
    void SetArquivo(const QString& value);
    int LinhasBuffer() const;
    void SetLinhasBuffer(int value);
    QString Delimitador() const { return FDelimitador; }
    void SetDelimitador(const QString& value);
    bool ReplaceDelimitador() const { return FReplaceDelimitador; }
    void SetReplaceDelimitador(bool value);
    bool TrimString() const { return FTrimString; }
    void SetTrimString(bool value);
    QString CurMascara() const { return FCurMascara; }
    void SetCurMascara(const QString& value);
    TErrorEvent OnError() const { return FOnError; }
    void SetOnError(TErrorEvent value);
    QDate DT_INI() const { return FDT_INI; }
    void SetDT_INI(const QDate& value);
    QDate DT_FIN() const { return FDT_FIN; }
    void SetDT_FIN(const QDate& value);
    bool Inicializado() const { return FInicializado; }

    TDODaTXTClass* ArquivoTXT() const { return FArquivoTXT.get(); }
    TBloco_0* Bloco_0() const { return FBloco_0.get(); }
    TBloco_1* Bloco_1() const { return FBloco_1.get(); }
    TBloco_9* Bloco_9() const { return FBloco_9.get(); }
    TBloco_B* Bloco_B() const { return FBloco_B.get(); }
    TBloco_C* Bloco_C() const { return FBloco_C.get(); }
    TBloco_D* Bloco_D() const { return FBloco_D.get(); }
    TBloco_E* Bloco_E() const { return FBloco_E.get(); }
    TBloco_G* Bloco_G() const { return FBloco_G.get(); }
    TBloco_H* Bloco_H() const { return FBloco_H.get(); }
    TBloco_K* Bloco_K() const { return FBloco_K.get(); }

    // Write events and the C100 check, by block; handlers keep their values across generations.
    TEventsBloco_0* EventsBloco_0() const { return &FBloco_0->Eventos(); }
    TEventsBloco_B* EventsBloco_B() { return &FEventsBloco_B; }
    TEventsBloco_C* EventsBloco_C() const { return &FBloco_C->Eventos(); }
    TChecksBloco_C* ChecksBloco_C() const { return &FBloco_C->Checks(); }
    TEventsBloco_D* EventsBloco_D() const { return &FBloco_D->Eventos(); }
    TEventsBloco_E* EventsBloco_E() const { return &FBloco_E->Eventos(); }

    // --- operations ---
    void IniciaGeracao();
    // The whole file; always ends by emptying every block (the records must be filled again).
    void GerarArquivo();
    void GerarBloco_0();
    void GerarBloco_B();
    // With FecharBloco false the block stays open for more portions of C records.
    void GerarBloco_C(bool FecharBloco = true);
    void GerarBloco_D();
    void GerarBloco_E();
    void GerarBloco_G();
    void GerarBloco_H();
    void GerarBloco_K();
    void GerarBloco_1();
    void GerarBloco_9();

private:
    template <typename F>
    void ForEachBloco(F f) const;
    // Writes a framed block (X001, its registers, X990) when Devido, counting its lines in 9900;
    // Contados adds the 9900 lines of the block's own registers when the block has data.
    template <typename TBloco, typename F>
    void GerarBlocoFrame(TBloco& bloco, bool Devido, F Contados);
    void Add9900(const QString& reg, int qtd);
    void AddContados(const TDODaSPED& bloco, std::initializer_list<const char*> regs);
    void Finaliza(TDODaSPED& bloco);
    void Encerra();

    std::unique_ptr<TDODaTXTClass> FArquivoTXT;
    QString FArquivo;
    bool FInicializado = false;
    TErrorEvent FOnError;
    QDate FDT_INI;
    QDate FDT_FIN;
    QString FPath;
    QString FDelimitador;
    bool FReplaceDelimitador = false;
    bool FTrimString = false;
    QString FCurMascara;
    std::unique_ptr<TBloco_0> FBloco_0;
    std::unique_ptr<TBloco_1> FBloco_1;
    std::unique_ptr<TBloco_9> FBloco_9;
    std::unique_ptr<TBloco_B> FBloco_B;
    std::unique_ptr<TBloco_C> FBloco_C;
    std::unique_ptr<TBloco_D> FBloco_D;
    std::unique_ptr<TBloco_E> FBloco_E;
    std::unique_ptr<TBloco_G> FBloco_G;
    std::unique_ptr<TBloco_H> FBloco_H;
    std::unique_ptr<TBloco_K> FBloco_K;
    std::unique_ptr<QSaveFile> FSaida;
    TEventsBloco_B FEventsBloco_B;
};

} // namespace doda
