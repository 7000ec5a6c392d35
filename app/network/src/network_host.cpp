// The registered host and catalogue queries, with the defaults that answer "nothing".
#include "network/network_host.h"

#include "record_fields.h"

namespace {
NetworkHost* registeredHost = nullptr;
CatalogueQueries* registeredQueries = nullptr;
}  // namespace

namespace network {

void SetHost(NetworkHost* host) {
    registeredHost = host;
    framework::SetChoiceHost(host);
}

NetworkHost& Host() {
    static NetworkHost& none = *new NetworkHost;
    return registeredHost ? *registeredHost : none;
}

void SetCatalogueQueries(CatalogueQueries* queries) { registeredQueries = queries; }

CatalogueQueries& Catalogue() {
    static CatalogueQueries& none = *new CatalogueQueries;
    return registeredQueries ? *registeredQueries : none;
}

BYTE* lireBloc(CArchive& ar, DWORD size) {
    if (size == 0) return nullptr;
    CFile* file = ar.GetFile();
    if (file && size > file->GetLength()) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    BYTE* block = new BYTE[size];
    if (ar.Read(block, size) != size) {
        delete[] block;
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    return block;
}

}  // namespace network
