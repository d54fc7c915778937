#include "net/image_downloader_lua.h"

#include "net/image_downloader.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

namespace {

void RegisterRecords(LuaEnv& env) {
    using LoadTask = ImageDownloader::LoadTask;
    using OverTask = ImageDownloader::OverTask;
    env.Class<LoadTask>("ImageDownloader.LoadTask")
        .Constructor<>()
        .Field("title", &LoadTask::title)
        .Field("preUrl", &LoadTask::preUrl)
        .Field("fileName", &LoadTask::fileName);
    env.Class<OverTask>("ImageDownloader.OverTask")
        .Constructor<>()
        .Field("title", &OverTask::title)
        .Field("fileName", &OverTask::fileName)
        .Field("srouceByte", &OverTask::srouceByte);
}

}  // namespace

void RegisterImageDownloader(LuaEnv& env) {
    env.Class<ImageDownloader>("ImageDownloader")
        .Base<Component>()
        .Singleton()
        .StaticField("maxDownloadNum", &ImageDownloader::maxDownloadNum)
        .Method("SetDownloadCallBacks", &ImageDownloader::SetDownloadCallBacks)
        .Method("ClearTasks", &ImageDownloader::ClearTasks)
        .Method("AddDownloadTask", &ImageDownloader::AddDownloadTask)
        .Method("StartDownLoad", &ImageDownloader::StartDownLoad)
        .Field("downloadTaskList", &ImageDownloader::downloadTaskList)
        .Field("beenLoadedDic", &ImageDownloader::beenLoadedDic)
        .Field("failedDic", &ImageDownloader::failedDic)
        .Field("beenloadedImgs", &ImageDownloader::beenloadedImgs);
    RegisterRecords(env);
}

}  // namespace velmor
