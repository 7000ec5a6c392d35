#include "framework/upward_services.h"

#include "framework/network_objects.h"

namespace framework {

namespace {
ConfigurationServices* configuration = nullptr;
ApplicationServices* application = nullptr;
DrawingDocumentServices* drawingDocuments = nullptr;

template <class Services>
Services& orDefault(Services* registered) {
    static Services& fallback = *new Services;
    return registered ? *registered : fallback;
}
} // namespace

void SetConfigurationServices(ConfigurationServices* services) { configuration = services; }
void SetApplicationServices(ApplicationServices* services) { application = services; }
void SetDrawingDocumentServices(DrawingDocumentServices* services) { drawingDocuments = services; }
ConfigurationServices& Configuration() { return orDefault(configuration); }
ApplicationServices& Application() { return orDefault(application); }
DrawingDocumentServices& DrawingDocuments() { return orDefault(drawingDocuments); }

} // namespace framework

int ApplicationServices::SupprimerDonnee(CBasicData* pObjet, CWnd*, CBasicData** ppParent) {
    if (ppParent) *ppParent = pObjet ? pObjet->m_pParent : nullptr;
    return 0;
}
