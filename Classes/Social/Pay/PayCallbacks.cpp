/*
 * Hands two start-up signals to the updater; the second does nothing unless an UpdateScene is
 * running.
 */
#include "Social/Pay/PayCallbacks.h"

#include "Engine/Scene/Director.h"
#include "Update/UpdateProcessor.h"
#include "Update/UpdateScene.h"

void StartGame()
{
    UpdateProcessor::getSingleton()->startUpdate();
}

void processPlayVideoFinish()
{
    if (auto* scene = dynamic_cast<UpdateScene*>(engine::director().runningScene()))
        scene->buildUpdateWindowControllor();
}
